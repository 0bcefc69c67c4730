#include "TaxData_Slip_T5013.h"
#include "FormMath.h"

TaxData_Slip_T5013::TaxData_Slip_T5013(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T5013::calculate()
{
    return 0;
}
