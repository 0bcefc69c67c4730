#include "TaxData_T626_New.h"
#include "FormMath.h"

TaxData_T626_New::TaxData_T626_New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T626_New::Calculate01()
{
    credit = 0.0;
}

int TaxData_T626_New::calculateForm()
{
    Calculate01();
    return 0;
}
