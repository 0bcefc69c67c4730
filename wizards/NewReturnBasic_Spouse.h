#pragma once
// Spouse page of the new-return wizard.  The wizard holds it but no page
// leads to it, so its fields reach the new return as they were initialised.
#include "PpgWizardPage.h"

class DataNewReturnBasic;
namespace Ui {
class NewReturnBasic_Spouse;
}

class NewReturnBasic_Spouse : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_Spouse(DataNewReturnBasic *answers, QWidget *parent);
    ~NewReturnBasic_Spouse() override;

    void initializePage() override;
    bool validatePage() override;
    void bindFields() override;

private:
    DataNewReturnBasic *answers() const;
    Ui::NewReturnBasic_Spouse *ui;
};
