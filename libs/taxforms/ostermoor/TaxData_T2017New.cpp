#include "TaxData_T2017New.h"
#include "FormMath.h"

TaxData_T2017New::TaxData_T2017New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2017New::Calculate01()
{
    result1 = reserve1 + amount1 + amount2;
    result2 = reserve2 + amount3 + amount4;
}

int TaxData_T2017New::calculateForm()
{
    Calculate01();
    return 0;
}
