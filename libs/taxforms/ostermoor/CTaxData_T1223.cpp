#include "CTaxData_T1223.h"
#include "FormMath.h"

CTaxData_T1223::CTaxData_T1223(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void CTaxData_T1223::Calculate01()
{
    deduction = FormMath::minOf(housing + rent, housing > 0.0 ? housing.get() : rent.get());
}

int CTaxData_T1223::calculateForm()
{
    Calculate01();
    return 0;
}
