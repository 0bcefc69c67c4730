#include "CTaxData_T1223.h"
#include "FormMath.h"

CTaxData_T1223::CTaxData_T1223(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_T1223::Calculate01()
{
    // The housing provided (included in income) or else the rent and
    // utilities paid, at most the larger of the yearly amount for the months
    // and a third of the remuneration.
    using namespace TaxRules2024;
    const double amount = entered(housing) ? pos(housing) : pos(rent);
    const double monthsShare = FormMath::minOf(qMax(0, int(months)), 12) / 12.0;
    const double limit =
        FormMath::maxOf(kClergyYearlyAmount * monthsShare, pos(remuneration) * kClergyRemunerationShare);
    deduction = FormMath::minOf(amount, limit);
}

int CTaxData_T1223::calculateForm()
{
    Calculate01();
    return 0;
}
