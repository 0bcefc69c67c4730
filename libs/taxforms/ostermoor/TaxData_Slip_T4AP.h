#pragma once
// Slip: T4A(P) - Statement of Canada Pension Plan benefits.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4AP : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4A(P) - Statement of Canada Pension Plan benefits")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4AP>;
    explicit TaxData_Slip_T4AP(QObject *parent = nullptr);

    CIntField indicator{this, "indicator", nullptr, "Exempt", 0, FF_INPUT};
    CIntField age{this, "age", nullptr, "Age", 0, FF_INPUT};
    CIntField months1{this, "months1", nullptr, "Months excluded", 0, FF_INPUT};
    CIntField months2{this, "months2", nullptr, "Month number", 0, FF_INPUT};
    CFloatField B13{this, "B13", "13", "Box 13", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Box 14", 0, FF_INPUT};
    CFloatField B15{this, "B15", "15", "Box 15", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B17{this, "B17", "17", "Box 17", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B19{this, "B19", "19", "Box 19", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B21{this, "B21", "21", "Box 21", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B23{this, "B23", "23", "Box 23", 0, FF_INPUT};

    int calculate() override;
};
