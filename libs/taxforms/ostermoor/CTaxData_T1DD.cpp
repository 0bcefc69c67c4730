#include "CTaxData_T1DD.h"
#include "FormMath.h"

CTaxData_T1DD::CTaxData_T1DD(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Banking numbers are kept without blanks.
void CTaxData_T1DD::Calculate01()
{
    branchNumber = branchNumber.RemoveBlanks();
    institutionNumber = institutionNumber.RemoveBlanks();
    accountNumber = accountNumber.RemoveBlanks();
}

int CTaxData_T1DD::calculateForm()
{
    Calculate01();
    return 0;
}
