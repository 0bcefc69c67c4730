#include "TaxData_T225.h"
#include "FormMath.h"

TaxData_T225::TaxData_T225(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T225::Calculate01()
{
    result = amount.get();
}

int TaxData_T225::calculateForm()
{
    Calculate01();
    return 0;
}
