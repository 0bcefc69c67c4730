#include "TaxData_Slip_T3.h"
#include "FormMath.h"

TaxData_Slip_T3::TaxData_Slip_T3(QObject *parent) : CTaxData_SharableSlip(kSlipCode, parent) {}

// Amounts in Canadian dollars at the slip's exchange rate (1 when none is given).
int TaxData_Slip_T3::calculate()
{
    FormMath::convertAtRate(exchangeRate, {{b21Converted, B21},
                                           {b23Converted, B23},
                                           {b25Converted, B25},
                                           {b26Converted, B26},
                                           {b30Converted, B30},
                                           {b32Converted, B32},
                                           {b34Converted, B34},
                                           {b39Converted, B39},
                                           {b49Converted, B49},
                                           {b50Converted, B50},
                                           {b51Converted, B51},
                                           {b52Converted, B52},
                                           {b53Converted, B53},
                                           {b54Converted, B54},
                                           {b55Converted, B55},
                                           {b56Converted, B56},
                                           {b57Converted, B57},
                                           {b58Converted, B58},
                                           {b59Converted, B59}});
    return 0;
}
