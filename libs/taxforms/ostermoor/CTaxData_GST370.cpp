#include "CTaxData_GST370.h"
#include "FormMath.h"

CTaxData_GST370::CTaxData_GST370(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

namespace {
// The tax contained in a tax-included amount.
double taxIn(double amount, double rate)
{
    return amount * rate / (1.0 + rate);
}
} // namespace

void CTaxData_GST370::Calculate01()
{
    rebate = taxIn(expenses, TaxRules2024::kGstRate) + taxIn(expensesHst13, TaxRules2024::kHst13Rate)
             + taxIn(expensesHst15, TaxRules2024::kHst15Rate);
}

int CTaxData_GST370::calculateForm()
{
    Calculate01();
    return 0;
}
