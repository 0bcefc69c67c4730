#include "CTaxData_T1229.h"
#include "FormMath.h"

CTaxData_T1229::CTaxData_T1229(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_T1229::Calculate01()
{
    deduction = expenses.get();
}

int CTaxData_T1229::calculateForm()
{
    Calculate01();
    return 0;
}
