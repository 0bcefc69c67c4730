#include "TaxData_Sch8_14.h"
#include "CppContributionLines.h"

TaxData_Sch8_14::TaxData_Sch8_14(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch8_14::Calculate01()
{
    CppContributionLines::calculate(*this, cppAmount, cpp2Amount, 0.0);
}

void TaxData_Sch8_14::mockCPPQPPMonthIfNeeded()
{
    CppContributionLines::mockMonthIfNeeded(*this);
}

void TaxData_Sch8_14::getCPPRelatedAmounts(double &l30800, double &l44800, double &l22200, double &l22215,
                                           double &l31000, double &l42100) const
{
    CppContributionLines::amounts(*this, l30800, l44800, l22200, l22215, l31000, l42100);
}

int TaxData_Sch8_14::calculateForm()
{
    Calculate01();
    return 0;
}
