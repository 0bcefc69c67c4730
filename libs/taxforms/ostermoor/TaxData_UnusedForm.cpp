#include "TaxData_UnusedForm.h"
#include "FormMath.h"

TaxData_UnusedForm::TaxData_UnusedForm(QObject *parent)
    : CTaxData_Form(KIND_FORM, 2, parent)
{
}
