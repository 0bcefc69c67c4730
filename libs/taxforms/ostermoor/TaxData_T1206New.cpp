#include "TaxData_T1206New.h"
#include "FormMath.h"

TaxData_T1206New::TaxData_T1206New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Split income is taken out of net income and taxed on its own.
void TaxData_T1206New::CalculateTOSI()
{
    tosi1 = pos(netIncomeInput - splitIncome) + input2;
    tosi2 = input3.get();
}

void TaxData_T1206New::CalculateFederal()
{
    // Split income is taxed at the top rate; the foreign tax credit on it
    // comes off.
    splitIncomeTax = pos(splitIncome) * TaxRules2024::kTosiRate;
    federalResult = pos(splitIncomeTax - foreignCredit);
    minTaxAmount = federalResult.get();
    T2203Amount = federalResult.get();
}

int TaxData_T1206New::calculateForm()
{
    CalculateTOSI();
    CalculateFederal();
    return 0;
}
