#include "TaxData_Slip_T2202.h"
#include "FormMath.h"

TaxData_Slip_T2202::TaxData_Slip_T2202(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T2202::calculate()
{
    return 0;
}
