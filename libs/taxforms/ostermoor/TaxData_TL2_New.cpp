#include "TaxData_TL2_New.h"
#include "FormMath.h"

TaxData_TL2_New::TaxData_TL2_New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_TL2_New::Calculate01()
{
    claim = meals + lodging;
}

int TaxData_TL2_New::calculateForm()
{
    Calculate01();
    return 0;
}
