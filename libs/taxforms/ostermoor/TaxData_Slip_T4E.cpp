#include "TaxData_Slip_T4E.h"
#include "FormMath.h"

TaxData_Slip_T4E::TaxData_Slip_T4E(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4E::calculate()
{
    return 0;
}
