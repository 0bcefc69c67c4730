#pragma once
// The one page of the change-province wizard: the new province and, for a
// coupled return, whether both persons change.  Finish needs a province.
#include "PpgWizardPage.h"

class DataDlgChangeProv;
namespace Ui {
class DlgChangeProv_tab1;
}

class DlgChangeProv_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgChangeProv_tab1(DataDlgChangeProv *data, QWidget *parent);
    ~DlgChangeProv_tab1() override;

    // Which persons a change reaches: the shown person is the taxpayer, and
    // the return is coupled (then "Yes (change both)" reaches the taxpayer).
    void setReturnContext(bool showsTaxpayer, bool coupled);

    bool validatePage() override;
    void bindFields() override;

    Ui::DlgChangeProv_tab1 *ui() const { return m_ui; }

private:
    DataDlgChangeProv *data() const;
    Ui::DlgChangeProv_tab1 *m_ui;
    bool m_showsTaxpayer = true;
    bool m_coupled = false;
};
