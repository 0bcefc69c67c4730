#include "TaxData_TL2_New.h"
#include "FormMath.h"

TaxData_TL2_New::TaxData_TL2_New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_TL2_New::Calculate01()
{
    const double share = longHaulDriver.isChecked() ? TaxRules2024::kLongHaulMealsShare : TaxRules2024::kMealsShare;
    claim = meals * share + lodging;
}

int TaxData_TL2_New::calculateForm()
{
    Calculate01();
    return 0;
}
