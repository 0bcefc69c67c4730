#include "CTaxData_T2222.h"
#include "FormMath.h"

CTaxData_T2222::CTaxData_T2222(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void CTaxData_T2222::Calculate01()
{
    deduction = FormMath::minOf(zoneATravel + zoneBTravel + (zoneADays + zoneBDays) * TaxRules2024::kNorthernDailyAmount,
                               pos(netIncomeInput) * TaxRules2024::kNorthernNetIncomeShare);
}

int CTaxData_T2222::calculateForm()
{
    Calculate01();
    return 0;
}
