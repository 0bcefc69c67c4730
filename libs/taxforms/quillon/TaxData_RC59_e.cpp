#include "TaxData_RC59_e.h"
#include "FormMath.h"

TaxData_RC59_e::TaxData_RC59_e(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}
