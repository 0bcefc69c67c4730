#include "TaxData_T657New.h"
#include "FormMath.h"

TaxData_T657New::TaxData_T657New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T657New::Calculate01()
{
    // The deduction is the one worked out on the form and typed in; a person
    // not resident in Canada in the year cannot claim it.
    deduction = residentInCanada() ? pos(deductionEntered) : 0.0;
}

int TaxData_T657New::calculateForm()
{
    Calculate01();
    return 0;
}
