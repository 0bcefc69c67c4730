#include "TaxData_T224.h"
#include "FormMath.h"

TaxData_T224::TaxData_T224(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T224::Calculate01()
{
    result = amount.get();
}

int TaxData_T224::calculateForm()
{
    Calculate01();
    return 0;
}
