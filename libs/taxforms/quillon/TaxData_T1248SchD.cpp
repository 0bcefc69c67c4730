#include "TaxData_T1248SchD.h"
#include "FormMath.h"

TaxData_T1248SchD::TaxData_T1248SchD(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

bool TaxData_T1248SchD::isFactualResident() const
{
    return factualResident != 0;
}
