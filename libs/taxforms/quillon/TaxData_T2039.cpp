#include "TaxData_T2039.h"

TaxData_T2039::TaxData_T2039(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// The credit is open to individuals for the 2022 tax year only; the typed
// expenditures stay stored but earn nothing on a 2024 return.
void TaxData_T2039::Calculate01()
{
    credit = 0.0;
}

int TaxData_T2039::calculateForm()
{
    Calculate01();
    return 0;
}
