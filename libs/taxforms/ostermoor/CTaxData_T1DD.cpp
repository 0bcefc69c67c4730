#include "CTaxData_T1DD.h"
#include "FormMath.h"

CTaxData_T1DD::CTaxData_T1DD(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}
