#include "CSlipData_T4AOAS.h"
#include "FormMath.h"

CSlipData_T4AOAS::CSlipData_T4AOAS(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int CSlipData_T4AOAS::calculate()
{
    return 0;
}
