#include "TaxData_Slip_PRPP.h"
#include "FormMath.h"

TaxData_Slip_PRPP::TaxData_Slip_PRPP(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_PRPP::calculate()
{
    return 0;
}
