#pragma once
// Slip: T5 - Statement of investment income.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T5 : public CTaxData_SharableSlip
{
    Q_OBJECT
    Q_CLASSINFO("title", "T5 - Statement of investment income")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T5>;
    explicit TaxData_Slip_T5(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Payer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CStringField currency{this, "currency", nullptr, "Currency", 0, FF_INPUT};
    CFloatField exchangeRate{this, "exchangeRate", nullptr, "Exchange rate", 0, FF_INPUT};
    CIntField indicator{this, "indicator", nullptr, "Indicator", 0, FF_INPUT};
    CFloatField B10{this, "B10", "10", "Box 10", 0, FF_INPUT};
    CFloatField B11{this, "B11", "11", "Box 11", 0, FF_INPUT};
    CFloatField B12{this, "B12", "12", "Box 12", 0, FF_INPUT};
    CFloatField B13{this, "B13", "13", "Box 13", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Box 14", 0, FF_INPUT};
    CFloatField B15{this, "B15", "15", "Box 15", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B17{this, "B17", "17", "Box 17", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B25{this, "B25", "25", "Box 25", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B27{this, "B27", "27", "Box 27", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField b10Converted{this, "b10Converted", nullptr, "Box 10 (Canadian dollars)", 0, FF_CALC};
    CFloatField b11Converted{this, "b11Converted", nullptr, "Box 11 (Canadian dollars)", 0, FF_CALC};
    CFloatField b12Converted{this, "b12Converted", nullptr, "Box 12 (Canadian dollars)", 0, FF_CALC};
    CFloatField b13Converted{this, "b13Converted", nullptr, "Box 13 (Canadian dollars)", 0, FF_CALC};
    CFloatField b14Converted{this, "b14Converted", nullptr, "Box 14 (Canadian dollars)", 0, FF_CALC};
    CFloatField b15Converted{this, "b15Converted", nullptr, "Box 15 (Canadian dollars)", 0, FF_CALC};
    CFloatField b16Converted{this, "b16Converted", nullptr, "Box 16 (Canadian dollars)", 0, FF_CALC};
    CFloatField b18Converted{this, "b18Converted", nullptr, "Box 18 (Canadian dollars)", 0, FF_CALC};
    CFloatField b24Converted{this, "b24Converted", nullptr, "Box 24 (Canadian dollars)", 0, FF_CALC};
    CFloatField b25Converted{this, "b25Converted", nullptr, "Box 25 (Canadian dollars)", 0, FF_CALC};
    CFloatField b26Converted{this, "b26Converted", nullptr, "Box 26 (Canadian dollars)", 0, FF_CALC};

    int calculate() override;
};
