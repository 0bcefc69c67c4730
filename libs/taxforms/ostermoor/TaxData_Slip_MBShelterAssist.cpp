#include "TaxData_Slip_MBShelterAssist.h"
#include "FormMath.h"

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist(QObject *parent)
    : CTaxData_Form(KIND_SLIP, kSlipCode, parent)
{}

int TaxData_Slip_MBShelterAssist::calculate()
{
    return 0;
}
