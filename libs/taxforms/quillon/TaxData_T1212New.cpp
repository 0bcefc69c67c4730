#include "TaxData_T1212New.h"
#include "FormMath.h"

TaxData_T1212New::TaxData_T1212New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1212New::Calculate01()
{
    F67910 = lastYear + amount2;
}

double TaxData_T1212New::getF67910() const
{
    return F67910;
}

int TaxData_T1212New::calculateForm()
{
    Calculate01();
    return 0;
}
