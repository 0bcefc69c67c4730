#include "TaxData_T2121New.h"
#include "FormMath.h"

TaxData_T2121New::TaxData_T2121New(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_T2121New::Calculate01()
{
    grossTotal = grossIncome.get();
    netIncome = grossIncome - expenses;
}

int TaxData_T2121New::calculateForm()
{
    Calculate01();
    return 0;
}
