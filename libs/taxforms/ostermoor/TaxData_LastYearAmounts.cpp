#include "TaxData_LastYearAmounts.h"
#include "FormMath.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts(QObject *parent) : CTaxData_Form(KIND_WIZARD, 2, parent) {}

int TaxData_LastYearAmounts::calculate()
{
    return 0;
}
