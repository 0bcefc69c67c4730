#include "TaxData_T1159.h"
#include "FormMath.h"

TaxData_T1159::TaxData_T1159(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

// Section 216: net rents taxed at the federal rates plus the non-resident surtax.
void TaxData_T1159::Calculate01(bool)
{
    using namespace TaxRules2024;
    taxableIncome = pos(netRentalIncome);
    double tax = 0.0, lower = 0.0;
    for (const Bracket &b : kFederalBrackets) {
        if (taxableIncome <= lower)
            break;
        tax += (FormMath::minOf(taxableIncome, b.upTo) - lower) * b.rate;
        lower = b.upTo;
    }
    basicFedTax = tax;
    surtax = tax * kNonResidentSurtaxRate;
    totalTax = basicFedTax + surtax;
    balance = totalTax - taxWithheld;
}

// Text ids: 11 given name, 12 family name.
bool TaxData_T1159::getFedStringClaimed(int id, CString &text) const
{
    switch (id) {
    case 11: text = givenName.get(); return true;
    case 12: text = familyName.get(); return true;
    case 17: text = givenName.get() + " " + familyName.get(); return true;
    default: return false;
    }
}

// Amount ids: 150 total income, 236 net income, 260 taxable income, 483 balance.
bool TaxData_T1159::getFedAmountClaimed(int id, double &amount) const
{
    switch (id) {
    case 150:
    case 236: amount = netRentalIncome; return true;
    case 260: amount = taxableIncome; return true;
    case 483: amount = balance; return true;
    case 484: amount = pos(-balance); return true;
    case 485: amount = pos(balance); return true;
    default: return false;
    }
}

int TaxData_T1159::calculateForm()
{
    Calculate01(true);
    return 0;
}
