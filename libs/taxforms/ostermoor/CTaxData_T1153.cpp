#include "CTaxData_T1153.h"
#include "FormMath.h"

CTaxData_T1153::CTaxData_T1153(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}
