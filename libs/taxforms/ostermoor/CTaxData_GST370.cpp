#include "CTaxData_GST370.h"
#include "FormMath.h"

CTaxData_GST370::CTaxData_GST370(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_GST370::Calculate01()
{
    rebate = expenses * rate;
}

int CTaxData_GST370::calculateForm()
{
    Calculate01();
    return 0;
}
