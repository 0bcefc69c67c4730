#include "TaxData_T1163New.h"

TaxData_T1163New::TaxData_T1163New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1163New::Calculate01()
{
    farm.calculate();
}

int TaxData_T1163New::calculateForm()
{
    Calculate01();
    return 0;
}
