#include "TaxData_UnusedForm.h"
#include "FormMath.h"

TaxData_UnusedForm::TaxData_UnusedForm(int formCode, QObject *parent) : CTaxData_Form(KIND_FORM, formCode, parent) {}
