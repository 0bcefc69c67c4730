#include "TaxData_T936New.h"
#include "FormMath.h"

TaxData_T936New::TaxData_T936New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Cumulative net investment loss: investment expenses less investment income
// of every year from 1988 to 2024, never below zero.
void TaxData_T936New::Calculate01()
{
    // An older file's CNIL at the end of 2023 is the net of the years to
    // 2023: it becomes their expenses (income 0) once, so its figure is kept.
    if (lastYearCnil.isEntered()) {
        if (!expensesTo2023.isEntered() && !incomeTo2023.isEntered())
            expensesTo2023 = pos(lastYearCnil);
        lastYearCnil = 0.0;
    }
    expenses2024 = carryingCharges + rentalLoss + partnershipLoss + limitedPartnershipLosses + exploration;
    income2024 = rentalIncome + partnershipIncome + dividends;
    result1 = pos(expensesTo2023 + expenses2024 - incomeTo2023 - income2024);
    result2 = result1.get();
}

int TaxData_T936New::calculateForm()
{
    Calculate01();
    return 0;
}
