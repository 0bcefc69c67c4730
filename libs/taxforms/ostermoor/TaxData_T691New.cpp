#include "TaxData_T691New.h"
#include "FormMath.h"

TaxData_T691New::TaxData_T691New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Adjusted taxable income for the minimum tax: income and add-backs.
void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    part1Result = in01 + in02 + in03 + in04 + in05 + in06 + in07 + in08 + in09 + in10 + in11;
    line65 = part1Result.get();
    carryOver = FormMath::minOf(carryOverLastYear, pos(in32 - in33));
    line102 = carryOver.get();
}

void TaxData_T691New::CalculateToLine95()
{
    line95 = pos(line65 - TaxRules2024::kAmtExemption) * TaxRules2024::kAmtRate;
}

// The minimum tax replaces the regular tax when it is the larger: the T1
// then takes the whole of it as its basic federal tax, not the excess.
void TaxData_T691New::CalculateToEnd()
{
    federalMinTax = pos(line95 - foreignTaxCredit);
    minimumTax = federalMinTax > in32 ? federalMinTax.get() : 0.0;
}

int TaxData_T691New::calculateForm()
{
    CalculateToLine65andMinitaxCarryOverAndLine102();
    CalculateToLine95();
    CalculateToEnd();
    return 0;
}
