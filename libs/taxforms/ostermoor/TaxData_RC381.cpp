#include "TaxData_RC381.h"
#include "CppContributionLines.h"

TaxData_RC381::TaxData_RC381(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC381::Calculate01()
{
    CppContributionLines::calculate(*this, cppAmount + qppAmount, cpp2Amount + qpp2Amount, quebecEarnings);
}

void TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    CppContributionLines::mockMonthIfNeeded(*this);
}

void TaxData_RC381::getCPPRelatedAmounts(double &l30800, double &l44800, double &l22200, double &l22215, double &l31000,
                                         double &l42100) const
{
    CppContributionLines::amounts(*this, l30800, l44800, l22200, l22215, l31000, l42100);
}

// The earnings limit of one Quebec slip: the one entered, else the maximum.
double TaxData_RC381::perSlipLimit() const
{
    return entered(slipLimit) ? slipLimit.get() : TaxRules2024::kCppYmpe;
}

int TaxData_RC381::calculateForm()
{
    Calculate01();
    return 0;
}
