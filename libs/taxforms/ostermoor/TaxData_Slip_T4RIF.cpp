#include "TaxData_Slip_T4RIF.h"
#include "FormMath.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4RIF::calculate()
{
    return 0;
}
