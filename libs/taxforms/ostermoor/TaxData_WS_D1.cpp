#include "TaxData_WS_D1.h"
#include "FormMath.h"

TaxData_WS_D1::TaxData_WS_D1(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

// Dividends are grossed up: eligible by 38 %, other than eligible by 15 %.
void TaxData_WS_D1::Calculate01()
{
    using namespace TaxRules2024;
    const double other = t3OtherDividends + t5OtherDividends;
    const double eligible = pos(t3Dividends - t3OtherDividends) + pos(t5Dividends - t5OtherDividends) + t4psDividend;
    F12010 = other * (1.0 + kOtherGrossUp);
    F12000 = F12010 + eligible * (1.0 + kEligibleGrossUp);
    interestResult = interest1 + interest2 + interest3 + interest4 + foreignIncome + otherIncome;
    carryingCharges = carryingChargesInput.get();
    support1 = support2 = support3 = support4 = 0.0;
}

void TaxData_WS_D1::resetDivDetailsAmounts()
{
    t5OtherDividends = 0.0;
    t5Dividends = 0.0;
}

// Repayment of old age security above the threshold (15 %) and of EI benefits.
void TaxData_WS_D1::CalculateF23500()
{
    F23500 = FormMath::minOf(L11300, pos(L23400 - TaxRules2024::kOasRecoveryThreshold) * TaxRules2024::kOasRecoveryRate)
             + FormMath::minOf(eiBenefits, pos(L23400 - TaxRules2024::kEiRepaymentThreshold) * TaxRules2024::kEiRepaymentRate);
}

void TaxData_WS_D1::CalculateF24901()
{
    F24901 = securityOption * TaxRules2024::kSecurityOptionDeduction;
}

double TaxData_WS_D1::getF12000() const
{
    return F12000;
}

double TaxData_WS_D1::getF12010() const
{
    return F12010;
}

double TaxData_WS_D1::getF23500() const
{
    return F23500;
}

int TaxData_WS_D1::calculateForm()
{
    Calculate01();
    return 0;
}
