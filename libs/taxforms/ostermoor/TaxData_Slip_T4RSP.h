#pragma once
// Slip: T4RSP - Statement of RRSP income.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4RSP : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4RSP - Statement of RRSP income")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4RSP>;
    explicit TaxData_Slip_T4RSP(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Payer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CIntField spousalIndicator{this, "spousalIndicator", nullptr, "Spousal plan", 0, FF_INPUT};
    CIntField indicator2{this, "indicator2", nullptr, "Amounts from a deceased annuitant", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B25{this, "B25", "25", "Box 25", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B27{this, "B27", "27", "Box 27", 0, FF_INPUT};
    CFloatField B28{this, "B28", "28", "Box 28", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField B35{this, "B35", "35", "Box 35", 0, FF_INPUT};
    CFloatField B37{this, "B37", "37", "Box 37", 0, FF_INPUT};
    CFloatField B40{this, "B40", "40", "Box 40", 0, FF_INPUT};

    int calculate() override;
};
