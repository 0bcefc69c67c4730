#include "CTaxData_T2222.h"
#include "FormMath.h"

CTaxData_T2222::CTaxData_T2222(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_T2222::Calculate01()
{
    // Residency: the basic and the additional daily amount for each day in a
    // prescribed zone (half in the intermediate zone B), at most 20 % of net
    // income; travel: the travel benefits received (half in zone B).
    using namespace TaxRules2024;
    const double daily = kNorthernDailyAmount + kNorthernAdditionalDaily;
    const double residency = pos(zoneADays) * daily + pos(zoneBDays) * daily * kNorthernZoneBShare;
    const double travel = pos(zoneATravel) + pos(zoneBTravel) * kNorthernZoneBShare;
    deduction = FormMath::minOf(residency, pos(netIncomeInput) * kNorthernNetIncomeShare) + travel;
}

int CTaxData_T2222::calculateForm()
{
    Calculate01();
    return 0;
}
