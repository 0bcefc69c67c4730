#include "TaxData_SchA_B.h"
#include "FormMath.h"

TaxData_SchA_B::TaxData_SchA_B(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_SchA_B::CalculateSchA()
{
    const double base = manualSwitch != 0 ? baseField.get() : canadianIncome.get();
    schAAmount = base;
    ratio = FormMath::div(base, worldIncome > 0.0 ? worldIncome.get() : netIncomeInput.get(), 1.0);
}

// With 90 % or more Canadian-source income every credit is allowed.
void TaxData_SchA_B::CalculateSchB()
{
    schBAmount = isF350MaybeRate90() ? line35000.get() : GetF350CaculatedUnderRate90();
}

bool TaxData_SchA_B::isF350MaybeRate90() const
{
    return ratio >= 0.9;
}

double TaxData_SchA_B::GetF350CaculatedUnderRate90() const
{
    return (credits + otherCredits) * TaxRules2024::kLowestRate + donations;
}

int TaxData_SchA_B::calculateForm()
{
    CalculateSchA();
    CalculateSchB();
    return 0;
}
