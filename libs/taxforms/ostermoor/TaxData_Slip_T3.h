#pragma once
// Slip: T3 - Statement of trust income allocations and designations.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T3 : public CTaxData_SharableSlip
{
    Q_OBJECT
    Q_CLASSINFO("title", "T3 - Statement of trust income allocations and designations")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T3>;
    explicit TaxData_Slip_T3(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Trust name", 0, FF_INSTANCE | FF_KEEP_CF};
    CStringField currency{this, "currency", nullptr, "Currency", 0, FF_INPUT};
    CFloatField exchangeRate{this, "exchangeRate", nullptr, "Exchange rate", 0, FF_INPUT};
    CIntField indicator{this, "indicator", nullptr, "Indicator", 0, FF_INPUT};
    CFloatField B21{this, "B21", "21", "Box 21", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B23{this, "B23", "23", "Box 23", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B25{this, "B25", "25", "Box 25", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B32{this, "B32", "32", "Box 32", 0, FF_INPUT};
    CFloatField B33{this, "B33", "33", "Box 33", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField B35{this, "B35", "35", "Box 35", 0, FF_INPUT};
    CFloatField B37{this, "B37", "37", "Box 37", 0, FF_INPUT};
    CFloatField B38{this, "B38", "38", "Box 38", 0, FF_INPUT};
    CFloatField B39{this, "B39", "39", "Box 39", 0, FF_INPUT};
    CFloatField B40{this, "B40", "40", "Box 40", 0, FF_INPUT};
    CFloatField B41{this, "B41", "41", "Box 41", 0, FF_INPUT};
    CFloatField B42{this, "B42", "42", "Box 42", 0, FF_INPUT};
    CFloatField B45{this, "B45", "45", "Box 45", 0, FF_INPUT};
    CFloatField B46{this, "B46", "46", "Box 46", 0, FF_INPUT};
    CFloatField B47{this, "B47", "47", "Box 47", 0, FF_INPUT};
    CFloatField B48{this, "B48", "48", "Box 48", 0, FF_INPUT};
    CFloatField B49{this, "B49", "49", "Box 49", 0, FF_INPUT};
    CFloatField B50{this, "B50", "50", "Box 50", 0, FF_INPUT};
    CFloatField B51{this, "B51", "51", "Box 51", 0, FF_INPUT};
    CFloatField B52{this, "B52", "52", "Box 52", 0, FF_INPUT};
    CFloatField B53{this, "B53", "53", "Box 53", 0, FF_INPUT};
    CFloatField B54{this, "B54", "54", "Box 54", 0, FF_INPUT};
    CFloatField B55{this, "B55", "55", "Box 55", 0, FF_INPUT};
    CFloatField B56{this, "B56", "56", "Box 56", 0, FF_INPUT};
    CFloatField B57{this, "B57", "57", "Box 57", 0, FF_INPUT};
    CFloatField B58{this, "B58", "58", "Box 58", 0, FF_INPUT};
    CFloatField B59{this, "B59", "59", "Box 59", 0, FF_INPUT};
    CFloatField b21Converted{this, "b21Converted", nullptr, "Box 21 (Canadian dollars)", 0, FF_CALC};
    CFloatField b23Converted{this, "b23Converted", nullptr, "Box 23 (Canadian dollars)", 0, FF_CALC};
    CFloatField b25Converted{this, "b25Converted", nullptr, "Box 25 (Canadian dollars)", 0, FF_CALC};
    CFloatField b26Converted{this, "b26Converted", nullptr, "Box 26 (Canadian dollars)", 0, FF_CALC};
    CFloatField b30Converted{this, "b30Converted", nullptr, "Box 30 (Canadian dollars)", 0, FF_CALC};
    CFloatField b32Converted{this, "b32Converted", nullptr, "Box 32 (Canadian dollars)", 0, FF_CALC};
    CFloatField b34Converted{this, "b34Converted", nullptr, "Box 34 (Canadian dollars)", 0, FF_CALC};
    CFloatField b39Converted{this, "b39Converted", nullptr, "Box 39 (Canadian dollars)", 0, FF_CALC};
    CFloatField b49Converted{this, "b49Converted", nullptr, "Box 49 (Canadian dollars)", 0, FF_CALC};
    CFloatField b50Converted{this, "b50Converted", nullptr, "Box 50 (Canadian dollars)", 0, FF_CALC};
    CFloatField b51Converted{this, "b51Converted", nullptr, "Box 51 (Canadian dollars)", 0, FF_CALC};
    CFloatField b52Converted{this, "b52Converted", nullptr, "Box 52 (Canadian dollars)", 0, FF_CALC};
    CFloatField b53Converted{this, "b53Converted", nullptr, "Box 53 (Canadian dollars)", 0, FF_CALC};
    CFloatField b54Converted{this, "b54Converted", nullptr, "Box 54 (Canadian dollars)", 0, FF_CALC};
    CFloatField b55Converted{this, "b55Converted", nullptr, "Box 55 (Canadian dollars)", 0, FF_CALC};
    CFloatField b56Converted{this, "b56Converted", nullptr, "Box 56 (Canadian dollars)", 0, FF_CALC};
    CFloatField b57Converted{this, "b57Converted", nullptr, "Box 57 (Canadian dollars)", 0, FF_CALC};
    CFloatField b58Converted{this, "b58Converted", nullptr, "Box 58 (Canadian dollars)", 0, FF_CALC};
    CFloatField b59Converted{this, "b59Converted", nullptr, "Box 59 (Canadian dollars)", 0, FF_CALC};
    CFloatField B31{this, "B31", "31", "Box 31 qualified pension income", 0, FF_INPUT};

    int calculate() override;
};
