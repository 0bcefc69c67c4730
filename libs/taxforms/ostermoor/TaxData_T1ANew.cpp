#include "TaxData_T1ANew.h"
#include "FormMath.h"

TaxData_T1ANew::TaxData_T1ANew(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Losses of the year, as entered and received.
void TaxData_T1ANew::Calculate01()
{
    amount = employmentNeg + investmentNeg + partnershipNeg + rentalNeg + businessNeg + professionalNeg + commissionNeg
             + farmingNeg + fishingNeg + pair10Neg + pair11Neg + capitalLoss;
    nonCapitalLoss = pos(amount - capitalLoss);
}

int TaxData_T1ANew::calculateForm()
{
    Calculate01();
    return 0;
}
