#include "TaxData_Slip_T1204.h"
#include "FormMath.h"

TaxData_Slip_T1204::TaxData_Slip_T1204(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T1204::calculate()
{
    return 0;
}
