#pragma once
// Slip: T4FHSA - First home savings account statement.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4FHSA : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4FHSA - First home savings account statement")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4FHSA>;
    explicit TaxData_Slip_T4FHSA(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Issuer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CIntField indicator{this, "indicator", nullptr, "Indicator", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Box 14", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B28{this, "B28", "28", "Box 28", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B32{this, "B32", "32", "Box 32", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField B36{this, "B36", "36", "Box 36", 0, FF_INPUT};
    CFloatField B38{this, "B38", "38", "Box 38", 0, FF_INPUT};
    CFloatField B61{this, "B61", "61", "Box 61", 0, FF_INPUT};

    int calculate() override;
};
