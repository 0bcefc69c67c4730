#include "TaxData_RC359.h"
#include "FormMath.h"

TaxData_RC359::TaxData_RC359(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_RC359::Calculate01()
{
    deduction = excess.get();
    tax = excess * TaxRules2024::kEpspExcessRate;
}

int TaxData_RC359::calculateForm()
{
    Calculate01();
    return 0;
}
