#include "TaxData_T2091.h"
#include "FormMath.h"

TaxData_T2091::TaxData_T2091(int formCode, QObject *parent) : CTaxData_Form(KIND_FORM, formCode, parent) {}

void TaxData_T2091::Calculate01()
{
    gain = pos(proceeds - cost);
}

int TaxData_T2091::calculateForm()
{
    Calculate01();
    return 0;
}
