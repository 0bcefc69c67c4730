#include "TaxData_RC381.h"
#include "FormMath.h"

TaxData_RC381::TaxData_RC381(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

// Contributions on pensionable earnings between the exemption and the
// maximum; self-employment pays both shares.
void TaxData_RC381::Calculate01()
{
    using namespace TaxRules2024;
    const double frac = months > 0 ? FormMath::minOf(months, 12) / 12.0 : 1.0;
    const double base = FormMath::minOf(pos(pensionableEarnings), kCppYmpe);
    const double required = pos(base - kCppBasicExemption * frac) * kCppRate;
    const double paid = cppAmount + qppAmount;
    L30800 = FormMath::minOf(paid, required);
    L44800 = pos(paid - required);
    const double selfBase = FormMath::minOf(pos(selfEmp1 + election1), pos(kCppYmpe - base));
    const double selfCpp = pos(selfBase - (base > 0.0 ? 0.0 : kCppBasicExemption * frac)) * kCppRate * kCppSelfEmployedFactor;
    L31000 = selfCpp / 2.0;
    L42100 = selfCpp;
    L22200 = selfCpp / 2.0;
    L22215 = 0.0;
}

// A form without months counts the whole year.
void TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    if (months <= 0 && (entered(pensionableEarnings) || entered(selfEmp1)))
        months = 12;
}

void TaxData_RC381::getCPPRelatedAmounts(double &l30800, double &l44800, double &l22200, double &l22215,
                          double &l31000, double &l42100) const
{
    l30800 = L30800;
    l44800 = L44800;
    l22200 = L22200;
    l22215 = L22215;
    l31000 = L31000;
    l42100 = L42100;
}

int TaxData_RC381::calculateForm()
{
    Calculate01();
    return 0;
}
