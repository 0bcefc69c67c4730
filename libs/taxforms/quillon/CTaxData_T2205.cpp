#include "CTaxData_T2205.h"
#include "FormMath.h"

CTaxData_T2205::CTaxData_T2205(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_T2205::Calculate01()
{
    deduction = amountToInclude.get();
    income = amountToInclude + rrspAmount;
}

int CTaxData_T2205::calculateForm()
{
    Calculate01();
    return 0;
}
