#include "TaxData_Sch3.h"
#include "FormMath.h"

TaxData_Sch3::TaxData_Sch3(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Total of the gains entered and received from slips and statements.
void TaxData_Sch3::CalculateBeforeLine193()
{
    double equity = 0.0;
    for (int r = 0; r < equityEntries.rowCount(); ++r)
        equity += equityEntries.num(r, 2) - equityEntries.num(r, 3) - equityEntries.num(r, 4);
    F19700 = equity + F13199 + F13499 + F13800 + F15300 + F15500 + F15800 + F16100 + F16200 + F17400 + F17600
             + t3CapGain1 + t3CapGain2 + t5CapGain1 + t5CapGain2 + partnershipCapGain1 + partnershipCapGain2
             + t5013CapGain + principalRes1 + principalRes2 + t2017Reserve + t2017Adjustment;
}

// Half of a gain is taxable, and half of a loss is the allowable loss.
void TaxData_Sch3::CalculateTaxableCapGain()
{
    F19900 = F19700 * TaxRules2024::kCapitalGainsInclusion;
    mortgageForeclosure = F13600 + F15800;
}

double TaxData_Sch3::getMortgageForClosureAndConditionSale() const
{
    return mortgageForeclosure;
}

bool TaxData_Sch3::getF17906LifeEvents(CString &text) const
{
    text = lifeEvents.get().trimmed();
    return !text.isEmpty();
}

void TaxData_Sch3::AllocateMoreEquityEntries(int count)
{
    if (count > equityEntries.rowCount())
        equityEntries.setRowCount(count);
}

int TaxData_Sch3::calculateForm()
{
    CalculateBeforeLine193();
    CalculateTaxableCapGain();
    return 0;
}
