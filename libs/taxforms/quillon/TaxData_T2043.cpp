#include "TaxData_T2043.h"
#include "TaxRules2024.h"
#include "FormMath.h"

TaxData_T2043::TaxData_T2043(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2043::Calculate01()
{
    credit = fuelExpenses * TaxRules2024::kFarmerFuelChargeRate;
}

int TaxData_T2043::calculateForm()
{
    Calculate01();
    return 0;
}
