#include "TaxData_T2048.h"
#include "FormMath.h"

TaxData_T2048::TaxData_T2048(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2048::Calculate01()
{
    deduction = 0.0;
}

int TaxData_T2048::calculateForm()
{
    Calculate01();
    return 0;
}
