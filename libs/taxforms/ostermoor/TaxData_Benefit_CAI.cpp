#include "TaxData_Benefit_CAI.h"
#include "FormMath.h"

TaxData_Benefit_CAI::TaxData_Benefit_CAI(QObject *parent) : CTaxData_Form(KIND_FORM, 0, parent) {}

// Base amount of the province, a share for the spouse and for each child,
// and the rural supplement.
void TaxData_Benefit_CAI::Calculate01()
{
    using namespace TaxRules2024;
    const double base = caiBase(province);
    double factor = 1.0;
    if (withSpouse != 0)
        factor += kCaiSpouseShare;
    if (children > 0)
        factor += kCaiChildShare * children;
    if (rural != 0)
        factor *= 1.0 + kCaiRuralSupplement;
    amount = base * factor;
}
