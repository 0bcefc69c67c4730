#include "TaxData_T1MNew.h"
#include "FormMath.h"

TaxData_T1MNew::TaxData_T1MNew(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1MNew::Calculate01()
{
    claimed = FormMath::minOf(expenses, pos(incomeAtNewLocation));
}

int TaxData_T1MNew::calculateForm()
{
    Calculate01();
    return 0;
}
