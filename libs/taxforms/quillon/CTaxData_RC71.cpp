#include "CTaxData_RC71.h"
#include "FormMath.h"

CTaxData_RC71::CTaxData_RC71(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_RC71::Calculate01()
{
    discount = pos(refundInput - discountPaid);
}

int CTaxData_RC71::calculateForm()
{
    Calculate01();
    return 0;
}
