#include "TaxData_Sch11.h"
#include "FormMath.h"

TaxData_Sch11::TaxData_Sch11(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Claim what the credits do not already cover; the rest is carried forward.
void TaxData_Sch11::Calculate01()
{
    const double available = F32000 + tuitionAmount + unusedLastYear;
    tuitionClaimed = FormMath::minOf(available, pos(incomeFigure - creditsInput));
    trainingCredit = trainingCreditAllowed != 0
                         ? FormMath::minOf(trainingCreditLimit, F32000 * TaxRules2024::kTrainingCreditFeeShare)
                         : 0.0;
    transferable = pos(available - tuitionClaimed);
    F59140 = transferable.get();
}

double TaxData_Sch11::getF59140() const
{
    return F59140;
}

int TaxData_Sch11::calculateForm()
{
    Calculate01();
    return 0;
}
