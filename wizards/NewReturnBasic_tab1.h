#pragma once
// Taxpayer page of the new-return wizard: name, social insurance number,
// birth date, tax province and marital status.  Next needs a last name and a
// province and always leads to the forms page.
#include "PpgWizardPage.h"

class DataNewReturnBasic;
namespace Ui {
class NewReturnBasic_tab1;
}

class NewReturnBasic_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_tab1(DataNewReturnBasic *answers, QWidget *parent);
    ~NewReturnBasic_tab1() override;

    bool validatePage() override;
    int nextId() const override;
    void bindFields() override;

private:
    DataNewReturnBasic *answers() const;
    Ui::NewReturnBasic_tab1 *ui;
};
