#pragma once
// Slip: T4RIF - Statement of income from a RRIF.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4RIF : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4RIF - Statement of income from a RRIF")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4RIF>;
    explicit TaxData_Slip_T4RIF(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Payer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CIntField indicator1{this, "indicator1", nullptr, "Spousal or common-law partner annuitant", 0, FF_INPUT};
    CIntField indicator2{this, "indicator2", nullptr, "Amounts from a deceased annuitant", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B28{this, "B28", "28", "Box 28", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B35{this, "B35", "35", "Box 35", 0, FF_INPUT};
    CFloatField B37{this, "B37", "37", "Box 37", 0, FF_INPUT};

    int calculate() override;
};
