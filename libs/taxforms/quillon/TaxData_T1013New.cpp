#include "TaxData_T1013New.h"
#include "FormMath.h"

TaxData_T1013New::TaxData_T1013New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1013New::Calculate01() {}

bool TaxData_T1013New::hasSignDate() const
{
    return !signDateTime.isNull();
}

int TaxData_T1013New::calculateForm()
{
    Calculate01();
    return 0;
}
