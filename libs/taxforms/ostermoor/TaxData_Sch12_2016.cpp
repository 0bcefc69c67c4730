#include "TaxData_Sch12_2016.h"
#include "FormMath.h"

TaxData_Sch12_2016::TaxData_Sch12_2016(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_Sch12_2016::Calculate01()
{
    amount = FormMath::minOf(expenses, 20000.0);
}

int TaxData_Sch12_2016::calculateForm()
{
    Calculate01();
    return 0;
}
