#include "TaxData_T5004.h"
#include "FormMath.h"

TaxData_T5004::TaxData_T5004(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T5004::Calculate01()
{
    total = amount.get();
}

int TaxData_T5004::calculateForm()
{
    Calculate01();
    return 0;
}
