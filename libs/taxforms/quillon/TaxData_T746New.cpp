#include "TaxData_T746New.h"
#include "FormMath.h"

TaxData_T746New::TaxData_T746New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T746New::Calculate01()
{
    deduction = FormMath::minOf(pos(amount), pos(unusedAvailable));
}

int TaxData_T746New::calculateForm()
{
    Calculate01();
    return 0;
}
