#include "TaxData_Sch12_MultigHomeReno.h"
#include "FormMath.h"

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{}

void TaxData_Sch12_MultigHomeReno::Calculate01()
{
    credit = FormMath::minOf(expenses, TaxRules2024::kMultigenExpenseCap) * TaxRules2024::kMultigenRate;
}

int TaxData_Sch12_MultigHomeReno::calculateForm()
{
    Calculate01();
    return 0;
}
