#pragma once
// Contribution arithmetic that Schedule 8 and the RC381 share.  Both forms
// hold the same inputs (below) and name their earnings and line fields alike
// (pensionableEarnings, L30800 ... L42100); only what counts as paid differs,
// so each form passes that in.
#include "CFieldList.h"
#include "FormMath.h"

// Months, self-employment and election inputs that both forms hold, in the
// same place of both records.  A form declares it where these fields stood, so
// they register in the record order they always had.
class CppContributionInputs
{
    CFieldList *m_owner;   // first, so that it is set before the fields register

public:
    explicit CppContributionInputs(CFieldList *owner) : m_owner(owner) {}
    CppContributionInputs(const CppContributionInputs &) = delete;
    CppContributionInputs &operator=(const CppContributionInputs &) = delete;

    CIntField months{m_owner, "months", nullptr, "Pensionable months", 0, FF_INPUT};
    CFloatField selfEmp1{m_owner, "selfEmp1", nullptr, "Self-employment earnings 1", 0, FF_INPUT};
    CIntField monthsFrom18{m_owner, "monthsFrom18", nullptr, "Months from 18", 0, FF_INPUT};
    CFloatField selfEmp2{m_owner, "selfEmp2", nullptr, "Self-employment earnings 2", 0, FF_INPUT};
    CFloatField election1{m_owner, "election1", nullptr, "Elected amount 1", 0, FF_INPUT};
    CFloatField election2{m_owner, "election2", nullptr, "Elected amount 2", 0, FF_INPUT};
    CIntField electionKind{m_owner, "electionKind", nullptr, "Election kind", 0, FF_INPUT};
    CFloatField electedAmount{m_owner, "electedAmount", nullptr, "Elected amount", 0, FF_INPUT};
    CIntField age{m_owner, "age", nullptr, "Age", 0, FF_INPUT};
    CIntField deceased{m_owner, "deceased", nullptr, "Deceased", 0, FF_INPUT};
    CIntField cpt30{m_owner, "cpt30", nullptr, "CPT30 needed", 0, FF_INPUT};
    CIntField field372{m_owner, "field372", nullptr, "Field 372 allowed", 0, FF_INPUT};
    CIntField field374{m_owner, "field374", nullptr, "Field 374 allowed", 0, FF_INPUT};
};

namespace CppContributionLines {

// Contributions on pensionable earnings between the exemption and the
// maximum; self-employment pays both shares.
template <class Form>
void calculate(Form &f, double paid)
{
    using namespace TaxRules2024;
    const double frac = f.inputs.months > 0 ? FormMath::minOf(f.inputs.months, 12) / 12.0 : 1.0;
    const double base = FormMath::minOf(pos(f.pensionableEarnings), kCppYmpe);
    const double required = pos(base - kCppBasicExemption * frac) * kCppRate;
    f.L30800 = FormMath::minOf(paid, required);
    f.L44800 = pos(paid - required);
    const double selfBase = FormMath::minOf(pos(f.inputs.selfEmp1 + f.inputs.election1), pos(kCppYmpe - base));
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
    if (f.inputs.months <= 0 && (entered(f.pensionableEarnings) || entered(f.inputs.selfEmp1)))
        f.inputs.months = 12;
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
