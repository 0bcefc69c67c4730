#include "TaxData_T185.h"
#include "FormMath.h"

TaxData_T185::TaxData_T185(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_T185::Calculate01()
{

}

int TaxData_T185::calculateForm()
{
    Calculate01();
    return 0;
}
