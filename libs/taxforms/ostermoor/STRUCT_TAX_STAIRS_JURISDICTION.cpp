#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxRules2024.h"

STRUCT_TAX_STAIRS_JURISDICTION::STRUCT_TAX_STAIRS_JURISDICTION()
{
    for (const auto &b : TaxRules2024::kFederalBrackets)
        stairs.append({b.upTo, b.rate});
}

STRUCT_TAX_STAIRS_JURISDICTION::StairStep STRUCT_TAX_STAIRS_JURISDICTION::stepOf(double income) const
{
    StairStep step;
    double lower = 0.0, taxBelow = 0.0;
    for (const Stair &s : stairs) {
        step.lower = lower;
        step.rate = s.rate;
        step.taxBelow = taxBelow;
        if (income <= s.upTo)
            break;
        taxBelow += (s.upTo - lower) * s.rate;
        lower = s.upTo;
    }
    return step;
}

double STRUCT_TAX_STAIRS_JURISDICTION::taxOn(double income) const
{
    if (income <= 0.0 || stairs.isEmpty())
        return 0.0;
    const StairStep step = stepOf(income);
    return step.taxBelow + (income - step.lower) * step.rate;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxableIncome, StairStep &step) const
{
    step = stepOf(spouseTaxableIncome > 0.0 ? spouseTaxableIncome : 0.0);
    return taxOn(spouseTaxableIncome);
}
