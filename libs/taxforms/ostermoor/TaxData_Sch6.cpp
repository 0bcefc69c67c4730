#include "TaxData_Sch6.h"
#include "FormMath.h"

TaxData_Sch6::TaxData_Sch6(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_Sch6::Calculate01()
{
    benefit = pos(FormMath::minOf(workingIncome + businessIncome + selfEmployment, TaxRules2024::kCwbMaxSingle) - acwb1 - acwb2);
    result2 = 0.0;
}

void TaxData_Sch6::setACWBAmounts(double box10, double box11)
{
    acwb1 = box10;
    acwb2 = box11;
}

bool TaxData_Sch6::isFirstPartInNetfile() const
{
    return partInNetfile != 0;
}

int TaxData_Sch6::calculateForm()
{
    Calculate01();
    return 0;
}
