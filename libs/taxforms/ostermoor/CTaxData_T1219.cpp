#include "CTaxData_T1219.h"
#include "FormMath.h"

CTaxData_T1219::CTaxData_T1219(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void CTaxData_T1219::Calculate01()
{
    // Each province computes its minimum tax its own way; the figure entered
    // stands.
    result = amount.get();
}

int CTaxData_T1219::calculateForm()
{
    Calculate01();
    return 0;
}
