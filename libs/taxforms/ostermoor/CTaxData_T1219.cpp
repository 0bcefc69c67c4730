#include "CTaxData_T1219.h"
#include "FormMath.h"

CTaxData_T1219::CTaxData_T1219(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void CTaxData_T1219::Calculate01()
{
    result = amount * TaxRules2024::kProvincialMinTaxRate;
}

int CTaxData_T1219::calculateForm()
{
    Calculate01();
    return 0;
}
