#include "TaxData_T90.h"
#include "FormMath.h"

TaxData_T90::TaxData_T90(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T90::Calculate01()
{
    total1 = exemptEmployment + pensionAmount;
    total2 = exemptAmount + eiExempt;
}

int TaxData_T90::calculateForm()
{
    Calculate01();
    return 0;
}
