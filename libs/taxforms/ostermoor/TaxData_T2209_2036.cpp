#include "TaxData_T2209_2036.h"
#include "FormMath.h"

TaxData_T2209_2036::TaxData_T2209_2036(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Credit: the smaller of the foreign tax and the Canadian tax on that income.
void TaxData_T2209_2036::Calculate01()
{
    const double base = manualSwitch != 0 ? netIncomeInput.get() : incomeInput.get();
    regularTax = taxInput.get();
    const double share = FormMath::div(nonBusIncome + busIncome, base, 0.0);
    credit = FormMath::minOf(nonBusTax + busTax - excess15, pos(taxAfterAbatement) * FormMath::minOf(share, 1.0));
    if (credit < 0.0)
        credit = 0.0;
}

void TaxData_T2209_2036::Adjust15Percent()
{
    excess15 = pos(nonBusTax - nonBusIncome * TaxRules2024::kForeignTaxCreditLimit);
}

int TaxData_T2209_2036::calculateForm()
{
    Calculate01();
    return 0;
}
