#include "TaxData_Sch15.h"
#include "FormMath.h"

TaxData_Sch15::TaxData_Sch15(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch15::Calculate01()
{
    deduction = contributions + slip1 - slip3;
}

int TaxData_Sch15::calculateForm()
{
    Calculate01();
    return 0;
}
