#include "TaxData_RC267New.h"
#include "FormMath.h"

TaxData_RC267New::TaxData_RC267New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC267New::Calculate01()
{
    pensionAdjustment = contributions.get();
    deduction = contributions.get();
}

int TaxData_RC267New::calculateForm()
{
    Calculate01();
    return 0;
}
