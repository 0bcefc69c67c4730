#include "TaxData_T778New.h"
#include "FormMath.h"

TaxData_T778New::TaxData_T778New(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

// The smaller of the expenses and two thirds of earned income.
void TaxData_T778New::Calculate01()
{
    deduction = FormMath::minOf(expenses, pos(earnedIncome) * TaxRules2024::kChildCareEarnedIncomeShare);
}

void TaxData_T778New::SyncWithSpouseT778(const TaxData_T778New &other)
{
    expenses = other.expenses;
    spouseNetIncome = other.spouseNetIncome;
}

int TaxData_T778New::calculateForm()
{
    Calculate01();
    return 0;
}
