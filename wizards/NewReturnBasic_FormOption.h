#pragma once
// Forms page of the new-return wizard: the forms and schedules to add.
#include "PpgWizardPage.h"

class DataNewReturnBasic;
namespace Ui {
class NewReturnBasic_FormOption;
}

class NewReturnBasic_FormOption : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_FormOption(DataNewReturnBasic *answers, QWidget *parent);
    ~NewReturnBasic_FormOption() override;

    bool validatePage() override;
    void bindFields() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::NewReturnBasic_FormOption *ui;
};
