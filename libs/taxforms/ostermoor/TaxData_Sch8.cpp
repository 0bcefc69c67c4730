#include "TaxData_Sch8.h"
#include "FormMath.h"

TaxData_Sch8::TaxData_Sch8(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch8::Calculate01()
{
    premium = FormMath::minOf(ppipPremiums, TaxRules2024::kQpipMaxPremium);
}

int TaxData_Sch8::calculateForm()
{
    Calculate01();
    return 0;
}
