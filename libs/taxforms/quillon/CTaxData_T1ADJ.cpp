#include "CTaxData_T1ADJ.h"
#include "FormMath.h"

CTaxData_T1ADJ::CTaxData_T1ADJ(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_T1ADJ::Calculate01()
{
    revisedAmount = previousAmount + amountChange;
}

int CTaxData_T1ADJ::calculateForm()
{
    Calculate01();
    return 0;
}
