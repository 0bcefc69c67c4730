#include "TaxData_RC359.h"
#include "FormMath.h"

TaxData_RC359::TaxData_RC359(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC359::Calculate01()
{
    // The excess is deducted from income; the tax is the one worked out on
    // the form and typed in.
    deduction = excess.get();
    tax = taxEntered.get();
}

int TaxData_RC359::calculateForm()
{
    Calculate01();
    return 0;
}
