#include "TaxData_Sch13.h"
#include "FormMath.h"

TaxData_Sch13::TaxData_Sch13(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

void TaxData_Sch13::Calculate01()
{
    const double earnings = entrySwitch != 0 ? insurable.get() : eiEarnings.get();
    premium = FormMath::minOf(pos(earnings), TaxRules2024::kEiMaxInsurable) * TaxRules2024::kEiRate;
    result = premium.get();
}

double TaxData_Sch13::getResult() const
{
    return result;
}

int TaxData_Sch13::calculateForm()
{
    Calculate01();
    return 0;
}
