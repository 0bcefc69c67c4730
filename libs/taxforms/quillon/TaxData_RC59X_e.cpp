#include "TaxData_RC59X_e.h"
#include "FormMath.h"

TaxData_RC59X_e::TaxData_RC59X_e(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}
