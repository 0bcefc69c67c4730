#include "TaxData_T1172New.h"
#include "FormMath.h"

TaxData_T1172New::TaxData_T1172New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1172New::Calculate01()
{
    tax1 = amount * TaxRules2024::kAipTaxRate;
    tax2 = amount * TaxRules2024::kAipTaxRateOther;
    tax3 = amount * TaxRules2024::kAipTaxRateOther;
}

int TaxData_T1172New::calculateForm()
{
    Calculate01();
    return 0;
}
