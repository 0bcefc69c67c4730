#include "TaxData_T657New.h"
#include "FormMath.h"

TaxData_T657New::TaxData_T657New(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_T657New::Calculate01()
{
    deduction = pos(FormMath::minOf(sch3Sum1 + sch3Sum2, TaxRules2024::kLifetimeCapitalGainsExemption * TaxRules2024::kCapitalGainsInclusion - priorDeductions) - t936Result2 - L25300);
}

int TaxData_T657New::calculateForm()
{
    Calculate01();
    return 0;
}
