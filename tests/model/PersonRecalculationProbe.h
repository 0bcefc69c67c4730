#pragma once
// Reaches single steps of a person's recalculation, for the tests that check
// one step on a return whose earlier lines they set: the whole stage would
// work those lines out again first.
#include "PersonRecalculation.h"

class PersonRecalculationProbe
{
public:
    explicit PersonRecalculationProbe(IndividualTaxData &person) : m_recalc(person) {}

    void pensionIncomeAmount() { m_recalc.pensionIncomeAmount(); }
    int foreignTaxCredit() { return m_recalc.foreignTaxCredit(); }
    void setMinimumTaxMarkers() { m_recalc.setMinimumTaxMarkers(); }
    double incomeLessSelfEmployment(double x) { return m_recalc.incomeLessSelfEmployment(x); }
    double cppEarningsQuebecSlips(double limit) { return m_recalc.cppEarningsQuebecSlips(limit); }
    double cppPensionableEarnings() { return m_recalc.cppPensionableEarnings(); }

private:
    PersonRecalculation m_recalc;
};
