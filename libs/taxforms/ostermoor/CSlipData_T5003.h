#pragma once
// Slip: T5003 - Statement of tax shelter information.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class CSlipData_T5003 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T5003 - Statement of tax shelter information")
public:
    static constexpr int kSlipCode = kTypeCodeOf<CSlipData_T5003>;
    explicit CSlipData_T5003(QObject *parent = nullptr);

    CStringField shelterId{
        this, "shelterId", nullptr, "Tax shelter identification number", 0, FF_INSTANCE | FF_KEEP_CF};
    CFloatField B21{this, "B21", "21", "Tax shelter loss or deduction", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Limited-recourse amounts", 0, FF_INPUT};
    CFloatField B23{this, "B23", "23", "At-risk adjustment", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Other tax shelter amount", 0, FF_INPUT};

    int calculate() override;
};
