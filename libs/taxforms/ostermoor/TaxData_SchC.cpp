#include "TaxData_SchC.h"
#include "FormMath.h"

namespace {
enum Column { ColKind, ColAmount, ColRate, ColWithheld };
}

TaxData_SchC::TaxData_SchC(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

double TaxData_SchC::rowRate(int row) const
{
    return incomes217.num(row, ColRate) / 100.0;
}

// Part 1: the section 217 income, the non-resident tax it would bear under
// Part XIII, and the income less the deductions that relate to it.
void TaxData_SchC::CalculatePart1()
{
    double income = 0.0, tax = 0.0, withheld = 0.0;
    for (int r = 0; r < incomes217.rowCount(); ++r) {
        const double a = incomes217.num(r, ColAmount);
        income += a;
        tax += a * rowRate(r);
        withheld += incomes217.num(r, ColWithheld);
    }
    income217 = income;
    nonResidentTax = tax;
    part13Withheld = withheld;
    part1 = income - ded20700 - ded20800 - ded23200 - ded25000 - ded25600;
}

// Part 2's tax adjustment is the one worked out on the form and typed in.
void TaxData_SchC::CalculatePart2()
{
    result = part2Adjustment.get();
    amount = result.get();
}

int TaxData_SchC::calculateForm()
{
    CalculatePart1();
    CalculatePart2();
    return 0;
}
