#include "CSlipData_T5007.h"
#include "FormMath.h"

CSlipData_T5007::CSlipData_T5007(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int CSlipData_T5007::calculate()
{
    return 0;
}
