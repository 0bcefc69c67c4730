#include "TaxData_Slip_T4ARCA.h"
#include "FormMath.h"

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4ARCA::calculate()
{
    return 0;
}
