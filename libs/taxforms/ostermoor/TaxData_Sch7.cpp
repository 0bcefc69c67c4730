#include "TaxData_Sch7.h"
#include "FormMath.h"

TaxData_Sch7::TaxData_Sch7(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch7::Calculate01()
{
    // Deduction: unused and current contributions up to the deduction limit.
    const double available = F24600 + F24500 + F24640 + F24650 + ownPriorYear + ownCurrentYear + spousePriorYear
                             + spouseCurrentYear + prpp1 + prpp2 + t4rspBox27;
    rrspDeduction = FormMath::minOf(available, pos(F24800 - prprEmployerContrib));
    unusedContributions = pos(available - rrspDeduction);
    rrspStart = ownPriorYear + ownCurrentYear;
}

int TaxData_Sch7::calculateForm()
{
    Calculate01();
    return 0;
}
