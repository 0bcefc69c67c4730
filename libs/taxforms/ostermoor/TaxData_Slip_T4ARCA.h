#pragma once
// Slip: T4A-RCA - Statement of distributions from a retirement compensation arrangement.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4ARCA : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4A-RCA - Statement of distributions from a retirement compensation arrangement")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4ARCA>;
    explicit TaxData_Slip_T4ARCA(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Custodian name", 0, FF_INSTANCE | FF_KEEP_CF};
    CFloatField B12{this, "B12", "12", "Amounts paid to the recipient", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Other amounts paid", 0, FF_INPUT};
    CFloatField B15{this, "B15", "15", "Elected amount", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Amounts paid - Indian (exempt income)", 0, FF_INPUT};
    CFloatField B17{this, "B17", "17", "Refund of contributions", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Refund of contributions - Indian (exempt income)", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Amounts transferred", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Income tax deducted", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Amounts eligible for pension income splitting", 0, FF_INPUT};

    int calculate() override;
};
