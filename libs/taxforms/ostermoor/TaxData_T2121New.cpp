#include "TaxData_T2121New.h"
#include "FormMath.h"

TaxData_T2121New::TaxData_T2121New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2121New::Calculate01()
{
    // The owner's share of gross income less expenses.
    const double share = FormMath::div(percentOwned, 100.0, 1.0);
    grossTotal = grossIncome * share;
    netIncome = (grossIncome - expenses) * share;
}

int TaxData_T2121New::calculateForm()
{
    Calculate01();
    return 0;
}
