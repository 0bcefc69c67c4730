#include "TaxData_T2039.h"
#include "FormMath.h"

TaxData_T2039::TaxData_T2039(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2039::Calculate01()
{
    credit = expenses * TaxRules2024::kAirQualityRate;
}

int TaxData_T2039::calculateForm()
{
    Calculate01();
    return 0;
}
