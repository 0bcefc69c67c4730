#include "TaxData_Sch13.h"
#include "FormMath.h"

TaxData_Sch13::TaxData_Sch13(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_Sch13::Calculate01()
{
    const double earnings = entrySwitch != 0 ? insurable.get() : eiEarnings.get();
    // Premiums on insurable earnings up to the maximum; residents of Quebec
    // pay the lower rate (they pay PPIP premiums instead of part of EI).
    const double rate = getMainTaxProvince() == 11 ? TaxRules2024::kEiRateQuebec : TaxRules2024::kEiRate;
    premium = FormMath::minOf(pos(earnings), TaxRules2024::kEiMaxInsurable) * rate;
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
