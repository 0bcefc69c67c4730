#pragma once
// Contribution arithmetic that Schedule 8 and the RC381 share.  Both forms
// name their inputs and line fields alike (months, pensionableEarnings,
// selfEmp1, election1, L30800 ... L42100); only what counts as paid differs,
// so each form passes that in.
#include "FormMath.h"

namespace CppContributionLines {

// Contributions on pensionable earnings between the exemption and the
// maximum; self-employment pays both shares.
template <class Form>
void calculate(Form &f, double paid)
{
    using namespace TaxRules2024;
    const double frac = f.months > 0 ? FormMath::minOf(f.months, 12) / 12.0 : 1.0;
    const double base = FormMath::minOf(pos(f.pensionableEarnings), kCppYmpe);
    const double required = pos(base - kCppBasicExemption * frac) * kCppRate;
    f.L30800 = FormMath::minOf(paid, required);
    f.L44800 = pos(paid - required);
    const double selfBase = FormMath::minOf(pos(f.selfEmp1 + f.election1), pos(kCppYmpe - base));
    const double selfCpp =
        pos(selfBase - (base > 0.0 ? 0.0 : kCppBasicExemption * frac)) * kCppRate * kCppSelfEmployedFactor;
    f.L31000 = selfCpp / 2.0;
    f.L42100 = selfCpp;
    f.L22200 = selfCpp / 2.0;
    f.L22215 = 0.0;
}

// A form without months counts the whole year.
template <class Form>
void mockMonthIfNeeded(Form &f)
{
    if (f.months <= 0 && (entered(f.pensionableEarnings) || entered(f.selfEmp1)))
        f.months = 12;
}

template <class Form>
void amounts(const Form &f, double &l30800, double &l44800, double &l22200, double &l22215, double &l31000,
             double &l42100)
{
    l30800 = f.L30800;
    l44800 = f.L44800;
    l22200 = f.L22200;
    l22215 = f.L22215;
    l31000 = f.L31000;
    l42100 = f.L42100;
}

} // namespace CppContributionLines
