#include "TaxData_Slip_T4AP.h"
#include "FormMath.h"

TaxData_Slip_T4AP::TaxData_Slip_T4AP(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

int TaxData_Slip_T4AP::calculate()
{
    return 0;
}
