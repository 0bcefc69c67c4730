#pragma once
// The page shown after the agency accepted a NETFILE return: links to the
// agency's online services that fit the outcome (My Account for a taxpayer
// who gave an e-mail address, direct deposit for a refund, payment for an
// amount owing).  Collects nothing.
#include "PpgWizardPage.h"

namespace Ui {
class PpgAfterNetfile_tab1;
}

class PpgAfterNetfile_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // balance: positive an amount owing, negative a refund.
    PpgAfterNetfile_tab1(bool hasEmail, double balance, QWidget *parent);
    ~PpgAfterNetfile_tab1() override;

    bool validatePage() override;
    // Binds no field: sets which rows show and their links.
    void bindFields() override;

    Ui::PpgAfterNetfile_tab1 *ui() const { return m_ui; }

private:
    bool hasEmail;
    double balance;
    Ui::PpgAfterNetfile_tab1 *m_ui;
};
