#pragma once
// Slip: T4PS - Statement of employees profit sharing plan allocations and payments.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4PS : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4PS - Statement of employees profit sharing plan allocations and payments")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4PS>;
    explicit TaxData_Slip_T4PS(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Trustee name", 0, FF_INSTANCE | FF_KEEP_CF};
    CIntField indicator{this, "indicator", nullptr, "Indicator", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B25{this, "B25", "25", "Box 25", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B31{this, "B31", "31", "Box 31", 0, FF_INPUT};
    CFloatField B32{this, "B32", "32", "Box 32", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField B35{this, "B35", "35", "Box 35", 0, FF_INPUT};
    CFloatField B37{this, "B37", "37", "Box 37", 0, FF_INPUT};
    CFloatField B38{this, "B38", "38", "Box 38", 0, FF_INPUT};
    CFloatField B39{this, "B39", "39", "Box 39", 0, FF_INPUT};
    CFloatField B40{this, "B40", "40", "Box 40", 0, FF_INPUT};
    CFloatField B41{this, "B41", "41", "Box 41", 0, FF_INPUT};

    int calculate() override;
};
