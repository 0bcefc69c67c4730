#pragma once
// Slip: RC62 - Universal child care benefit statement.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_RC62 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "RC62 - Universal child care benefit statement")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_RC62>;
    explicit TaxData_Slip_RC62(QObject *parent = nullptr);

    CFloatField B10{this, "B10", "10", "Universal child care benefit paid", 0, FF_INPUT};
    CFloatField B11{this, "B11", "11", "Amount for prior years included in box 10", 0, FF_INPUT};
    CFloatField B12{this, "B12", "12", "Universal child care benefit repaid", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Amount for prior years included in box 12", 0, FF_INPUT};

    int calculate() override;
};
