#include "TaxData_T1172New.h"
#include "FormMath.h"

TaxData_T1172New::TaxData_T1172New(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_T1172New::Calculate01()
{
    tax1 = amount * 0.12;
    tax2 = amount * 0.20;
    tax3 = amount * 0.20;
}

int TaxData_T1172New::calculateForm()
{
    Calculate01();
    return 0;
}
