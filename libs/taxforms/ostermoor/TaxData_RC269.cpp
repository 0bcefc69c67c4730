#include "TaxData_RC269.h"
#include "FormMath.h"

TaxData_RC269::TaxData_RC269(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC269::Calculate01()
{
    contribution = foreignContributions.get();
    pensionAdjustment = 0.0;
    deduction = foreignContributions.get();
    excludedFromNet = 0.0;
}

int TaxData_RC269::calculateForm()
{
    Calculate01();
    return 0;
}
