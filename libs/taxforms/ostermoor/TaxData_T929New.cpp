#include "TaxData_T929New.h"
#include "FormMath.h"

TaxData_T929New::TaxData_T929New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T929New::Calculate01()
{
    deduction = FormMath::minOf(expenses, pos(earnedIncome));
}

int TaxData_T929New::calculateForm()
{
    Calculate01();
    return 0;
}
