#include "TaxData_Sch10.h"
#include "FormMath.h"

TaxData_Sch10::TaxData_Sch10(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch10::Calculate01()
{
    total = amount1 + amount2;
}

int TaxData_Sch10::calculateForm()
{
    Calculate01();
    return 0;
}
