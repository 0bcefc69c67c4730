#include "TaxData_Slip_T3.h"
#include "FormMath.h"

TaxData_Slip_T3::TaxData_Slip_T3(QObject *parent) : CTaxData_SharableSlip(kSlipCode, parent) {}

// Amounts in Canadian dollars at the slip's exchange rate (1 when none is given).
int TaxData_Slip_T3::calculate()
{
    const double rate = FormMath::rateOrOne(exchangeRate);
    b21Converted = B21 * rate;
    b23Converted = B23 * rate;
    b25Converted = B25 * rate;
    b26Converted = B26 * rate;
    b30Converted = B30 * rate;
    b32Converted = B32 * rate;
    b34Converted = B34 * rate;
    b39Converted = B39 * rate;
    b49Converted = B49 * rate;
    b50Converted = B50 * rate;
    b51Converted = B51 * rate;
    b52Converted = B52 * rate;
    b53Converted = B53 * rate;
    b54Converted = B54 * rate;
    b55Converted = B55 * rate;
    b56Converted = B56 * rate;
    b57Converted = B57 * rate;
    b58Converted = B58 * rate;
    b59Converted = B59 * rate;
    return 0;
}
