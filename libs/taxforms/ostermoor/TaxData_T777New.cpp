#include "TaxData_T777New.h"
#include "FormMath.h"

TaxData_T777New::TaxData_T777New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T777New::Calculate01()
{
    allowable = FormMath::minOf(expenses, pos(employmentIncome));
}

int TaxData_T777New::calculateForm()
{
    Calculate01();
    return 0;
}
