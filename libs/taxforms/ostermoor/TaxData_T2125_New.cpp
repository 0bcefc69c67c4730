#include "TaxData_T2125_New.h"
#include "FormMath.h"

TaxData_T2125_New::TaxData_T2125_New(int formCode, QObject *parent)
    : CTaxData_Form(KIND_FORM, formCode, parent)
{
}

// Gross income less expenses.
void TaxData_T2125_New::Calculate01()
{
    grossTotal = grossIncome + govContractIncome;
    netIncome = grossTotal - expenses;
}

int TaxData_T2125_New::calculateForm()
{
    Calculate01();
    return 0;
}
