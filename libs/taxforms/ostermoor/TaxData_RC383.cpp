#include "TaxData_RC383.h"
#include "FormMath.h"

TaxData_RC383::TaxData_RC383(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC383::Calculate01()
{
    result = exemptIncome + prppExempt1 + prppExempt2;
}

int TaxData_RC383::calculateForm()
{
    Calculate01();
    return 0;
}
