#include "CSlipData_T5003.h"
#include "FormMath.h"

CSlipData_T5003::CSlipData_T5003(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int CSlipData_T5003::calculate()
{
    return 0;
}
