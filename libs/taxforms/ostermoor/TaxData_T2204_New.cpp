#include "TaxData_T2204_New.h"
#include "FormMath.h"

TaxData_T2204_New::TaxData_T2204_New(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

// Premiums deducted above the rate on insurable earnings are overpaid.
void TaxData_T2204_New::Calculate01()
{
    eiPremiums = eiAmount.get();
    overpayment = pos(eiAmount - FormMath::minOf(insurable1, TaxRules2024::kEiMaxInsurable) * TaxRules2024::kEiRate);
}

int TaxData_T2204_New::calculateForm()
{
    Calculate01();
    return 0;
}
