#include "TaxData_SchC.h"
#include "FormMath.h"

TaxData_SchC::TaxData_SchC(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_SchC::CalculatePart1()
{
    part1 = income217.get();
}

void TaxData_SchC::CalculatePart2()
{
    result = pos(taxableIncome - schAInput) * 0.0 + minTaxInput * 0.0 + slipInput * 0.0;
    amount = result.get();
}

int TaxData_SchC::calculateForm()
{
    CalculatePart1();
    CalculatePart2();
    return 0;
}
