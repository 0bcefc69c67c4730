#pragma once
// Slip: T4A(OAS) - Statement of old age security.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class CSlipData_T4AOAS : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4A(OAS) - Statement of old age security")
public:
    static constexpr int kSlipCode = kTypeCodeOf<CSlipData_T4AOAS>;
    explicit CSlipData_T4AOAS(QObject *parent = nullptr);

    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B19{this, "B19", "19", "Box 19", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B21{this, "B21", "21", "Box 21", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B23{this, "B23", "23", "Box 23", 0, FF_INPUT};

    int calculate() override;
};
