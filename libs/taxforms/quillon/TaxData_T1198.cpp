#include "TaxData_T1198.h"
#include "FormMath.h"

TaxData_T1198::TaxData_T1198(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1198::Calculate01()
{
    total = amount.get();
}

int TaxData_T1198::calculateForm()
{
    Calculate01();
    return 0;
}
