#include "TaxData_Slip_T4A.h"
#include "FormMath.h"

TaxData_Slip_T4A::TaxData_Slip_T4A(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4A::calculate()
{
    return 0;
}
