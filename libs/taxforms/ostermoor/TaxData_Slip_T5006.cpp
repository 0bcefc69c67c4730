#include "TaxData_Slip_T5006.h"
#include "FormMath.h"

TaxData_Slip_T5006::TaxData_Slip_T5006(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T5006::calculate()
{
    return 0;
}
