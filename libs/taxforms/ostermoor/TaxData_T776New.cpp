#include "TaxData_T776New.h"
#include "FormMath.h"

TaxData_T776New::TaxData_T776New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Owner's share of rents less expenses and capital cost allowance.
void TaxData_T776New::Calculate01()
{
    grossTotal = (grossRents + otherIncome) * FormMath::div(percentOwned, 100.0, 1.0);
    netIncome = (grossRents + otherIncome - expenses - cca) * FormMath::div(percentOwned, 100.0, 1.0);
}

int TaxData_T776New::calculateForm()
{
    Calculate01();
    return 0;
}
