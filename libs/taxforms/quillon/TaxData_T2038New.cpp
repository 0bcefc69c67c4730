#include "TaxData_T2038New.h"
#include "FormMath.h"

TaxData_T2038New::TaxData_T2038New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2038New::CalculateToLineC()
{
    lineC = eligibleExpenditures + t1229Amount1 + t1229Amount2;
}

// The credit is limited by the tax that remains.
void TaxData_T2038New::CalculateToLineD()
{
    lineD = FormMath::minOf(lineC, pos(t1Input1 - t1Input2 - t1Input3));
}

void TaxData_T2038New::CalculateToEnd(bool minimumTax)
{
    credit = minimumTax ? FormMath::minOf(lineD, pos(minTaxInput - foreignCredit)) : lineD.get();
    refund = pos(lineC - credit);
}

int TaxData_T2038New::calculateForm()
{
    CalculateToLineC();
    CalculateToLineD();
    CalculateToEnd(false);
    return 0;
}
