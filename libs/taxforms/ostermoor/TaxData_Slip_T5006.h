#pragma once
// Slip: T5006 - Statement of registered labour-sponsored venture capital corporation class A shares.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T5006 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T5006 - Statement of registered labour-sponsored venture capital corporation class A shares")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T5006>;
    explicit TaxData_Slip_T5006(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Corporation name", 0, FF_INSTANCE | FF_KEEP_CF};
    CFloatField B10{this, "B10", "10", "Number of class A shares", 0, FF_INPUT | FF_PRECISE};
    CFloatField B11{this, "B11", "11", "Net cost of class A shares", 0, FF_INPUT};
    CFloatField B12{this, "B12", "12", "Provincial or territorial registration number", 0, FF_INPUT | FF_IDENTIFIER};
    CFloatField B13{this, "B13", "13", "Net cost of class A shares - second purchase", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Federal tax credit", 0, FF_INPUT};
    CFloatField B15{this, "B15", "15", "Provincial or territorial tax credit", 0, FF_INPUT};

    int calculate() override;
};
