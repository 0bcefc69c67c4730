#include "TaxData_Sch2.h"
#include "FormMath.h"

TaxData_Sch2::TaxData_Sch2(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch2::Calculate01()
{
    const double amounts = F35200 + F35300 + F35500 + F36000 + F35600 + spouseAgeAmount;
    transferResult = pos(amounts - F35800);
}

int TaxData_Sch2::calculateForm()
{
    Calculate01();
    return 0;
}
