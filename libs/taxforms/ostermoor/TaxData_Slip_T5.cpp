#include "TaxData_Slip_T5.h"
#include "FormMath.h"

TaxData_Slip_T5::TaxData_Slip_T5(QObject *parent) : CTaxData_SharableSlip(kSlipCode, parent) {}

// Amounts in Canadian dollars at the slip's exchange rate (1 when none is given).
int TaxData_Slip_T5::calculate()
{
    const double rate = FormMath::rateOrOne(exchangeRate);
    b10Converted = B10 * rate;
    b11Converted = B11 * rate;
    b12Converted = B12 * rate;
    b13Converted = B13 * rate;
    b14Converted = B14 * rate;
    b15Converted = B15 * rate;
    b16Converted = B16 * rate;
    b18Converted = B18 * rate;
    b24Converted = B24 * rate;
    b25Converted = B25 * rate;
    b26Converted = B26 * rate;
    return 0;
}
