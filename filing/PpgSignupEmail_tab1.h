#pragma once
// The e-mail sign-up page offered before a first online filing of a return
// without an e-mail address: sign up now (the filing stops so the address can
// be entered) or go on without.
#include "PpgWizardPage.h"

class DataPpgSignupEmail;
namespace Ui {
class PpgSignupEmail_tab1;
}

class PpgSignupEmail_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    PpgSignupEmail_tab1(DataPpgSignupEmail *fields, QWidget *parent);
    ~PpgSignupEmail_tab1() override;

    // Finish needs one of the two choices.
    bool validatePage() override;
    void bindFields() override;

    Ui::PpgSignupEmail_tab1 *ui() const { return m_ui; }

private:
    Ui::PpgSignupEmail_tab1 *m_ui;
};
