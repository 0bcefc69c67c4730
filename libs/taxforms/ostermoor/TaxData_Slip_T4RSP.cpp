#include "TaxData_Slip_T4RSP.h"
#include "FormMath.h"

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4RSP::calculate()
{
    return 0;
}
