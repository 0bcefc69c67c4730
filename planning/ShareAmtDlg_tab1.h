#pragma once
// The one page of the "Identify Shareable Amounts" wizard: for interest,
// donations, capital gains and the T1032 pension split, what each spouse
// claims (shown) and what each may share and the joint amount (typed).
#include "PpgWizardPage.h"

class CWSBaseData;
class FamilyTaxData;
class QShowEvent;

namespace Ui {
class ShareAmtDlg_tab1;
}

class ShareAmtDlg_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // The family is read only for the spouses' names and not owned.
    ShareAmtDlg_tab1(CWSBaseData *amounts, FamilyTaxData *family, QWidget *parent = nullptr);
    ~ShareAmtDlg_tab1() override;

    Ui::ShareAmtDlg_tab1 *ui() const { return m_ui; }

    // The typed amounts reach the field set as each edit is finished.
    bool validatePage() override;
    void bindFields() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::ShareAmtDlg_tab1 *m_ui;
    FamilyTaxData *m_family;
};
