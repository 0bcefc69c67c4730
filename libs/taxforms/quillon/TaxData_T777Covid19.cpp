#include "TaxData_T777Covid19.h"

TaxData_T777Covid19::TaxData_T777Covid19(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T777Covid19::Calculate01()
{
    claim = 0.0;
}

int TaxData_T777Covid19::calculateForm()
{
    Calculate01();
    return 0;
}
