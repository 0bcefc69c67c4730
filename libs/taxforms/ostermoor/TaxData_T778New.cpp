#include "TaxData_T778New.h"
#include "FormMath.h"

TaxData_T778New::TaxData_T778New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// The smallest of the expenses paid, the yearly limits of the children and
// two thirds of earned income.  The higher-income spouse claims only the
// amount worked out for the weeks the other spouse could not care for the
// children (the adjustment amount, as entered).
void TaxData_T778New::Calculate01()
{
    using namespace TaxRules2024;
    const double limit = qMax(0, int(childrenUnder7)) * kChildCareUnder7 + qMax(0, int(children7To16)) * kChildCare7To16
                         + qMax(0, int(childrenDisabled)) * kChildCareDisabled;
    double claim = FormMath::minOf(pos(expenses), limit);
    claim = FormMath::minOf(claim, pos(earnedIncome) * kChildCareEarnedIncomeShare);
    if (higherIncome != 0)
        claim = FormMath::minOf(claim, pos(adjustment));
    deduction = claim;
}

void TaxData_T778New::SyncWithSpouseT778(const TaxData_T778New &other)
{
    expenses = other.expenses;
    spouseNetIncome = other.spouseNetIncome;
}

int TaxData_T778New::calculateForm()
{
    Calculate01();
    return 0;
}
