#include "TaxData_Slip_T4PS.h"
#include "FormMath.h"

TaxData_Slip_T4PS::TaxData_Slip_T4PS(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4PS::calculate()
{
    return 0;
}
