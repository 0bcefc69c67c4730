#include "TaxData_T1044.h"
#include "FormMath.h"

TaxData_T1044::TaxData_T1044(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}
