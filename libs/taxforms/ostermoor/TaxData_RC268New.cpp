#include "TaxData_RC268New.h"
#include "FormMath.h"

TaxData_RC268New::TaxData_RC268New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC268New::Calculate01()
{
    pensionAdjustment = contributions.get();
    deduction = FormMath::minOf(contributions, pos(rrspInput) + contributions);
}

int TaxData_RC268New::calculateForm()
{
    Calculate01();
    return 0;
}
