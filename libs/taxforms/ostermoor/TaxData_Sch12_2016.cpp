#include "TaxData_Sch12_2016.h"
#include "FormMath.h"

TaxData_Sch12_2016::TaxData_Sch12_2016(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch12_2016::Calculate01()
{
    amount = FormMath::minOf(expenses, TaxRules2024::kHomeAccessibilityCap);
}

int TaxData_Sch12_2016::calculateForm()
{
    Calculate01();
    return 0;
}
