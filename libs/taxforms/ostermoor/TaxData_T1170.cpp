#include "TaxData_T1170.h"
#include "FormMath.h"

TaxData_T1170::TaxData_T1170(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1170::Calculate01()
{
    F67890 = amt1 + amt2 + amt3 + amt4 + amt5 + amt6;
}

double TaxData_T1170::getF67890() const
{
    return F67890;
}

double TaxData_T1170::feedT691Line24() const
{
    return other1 + other2 + other3;
}

int TaxData_T1170::calculateForm()
{
    Calculate01();
    return 0;
}
