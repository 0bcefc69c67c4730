#include "TaxData_Slip_T4FHSA.h"
#include "FormMath.h"

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4FHSA::calculate()
{
    return 0;
}
