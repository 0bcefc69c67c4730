#include "TaxData_Slip_RC62.h"
#include "FormMath.h"

TaxData_Slip_RC62::TaxData_Slip_RC62(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_RC62::calculate()
{
    return 0;
}
