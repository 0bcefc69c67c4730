#include "TaxData_Sch5.h"
#include "FormMath.h"

TaxData_Sch5::TaxData_Sch5(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch5::Calculate01()
{
    // Spouse amount: the maximum less the spouse's net income, prorated by days.
    const double share = FormMath::div(daysSmaller, daysInYear, 1.0);
    if (spouseAmountFlag != 0 && canClaimSpouse != 0)
        F30300 = pos(TaxRules2024::kSpouseAmountMax - spouseNetIncome) * share;
    else
        F30300 = 0.0;
    F30400 = eligibleDependant != 0 && F30300 < TaxRules2024::kZero
                 ? pos(TaxRules2024::kSpouseAmountMax - dependantNetIncome) * share
                 : 0.0;
    F30425 = 0.0;
    F30450 = 0.0;
    F303 = F30300.get();
}

int TaxData_Sch5::calculateForm()
{
    Calculate01();
    return 0;
}
