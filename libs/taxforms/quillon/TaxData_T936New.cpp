#include "TaxData_T936New.h"
#include "FormMath.h"

TaxData_T936New::TaxData_T936New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Investment expenses less investment income, never below zero.
void TaxData_T936New::Calculate01()
{
    result1 = pos(carryingCharges + rentalLoss + partnershipLoss + limitedPartnershipLosses + exploration + lastYearCnil
                  - rentalIncome - partnershipIncome - dividends);
    result2 = result1.get();
}

int TaxData_T936New::calculateForm()
{
    Calculate01();
    return 0;
}
