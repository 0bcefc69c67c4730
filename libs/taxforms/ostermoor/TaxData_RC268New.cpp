#include "TaxData_RC268New.h"
#include "FormMath.h"

TaxData_RC268New::TaxData_RC268New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_RC268New::Calculate01()
{
    pensionAdjustment = contributions.get();
    // The deduction shares the RRSP room: what lines 20810 and 20800 leave.
    deduction = FormMath::minOf(pos(contributions), pos(rrspInput));
}

int TaxData_RC268New::calculateForm()
{
    Calculate01();
    return 0;
}
