#include "TaxData_Slip_RC210.h"
#include "FormMath.h"

TaxData_Slip_RC210::TaxData_Slip_RC210(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_RC210::calculate()
{
    return 0;
}
