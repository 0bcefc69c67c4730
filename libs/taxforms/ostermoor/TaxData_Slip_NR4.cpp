#include "TaxData_Slip_NR4.h"
#include "FormMath.h"

TaxData_Slip_NR4::TaxData_Slip_NR4(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_NR4::calculate()
{
    return 0;
}
