#pragma once
// Wizard data: Last year's amounts.
#include "CTaxData_Form.h"

class TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Last year's amounts (amounts entered, not computed)")
public:
    explicit TaxData_LastYearAmounts(QObject *parent = nullptr);

    CFloatField amount1{this, "amount1", nullptr, "Carry-over amount 1", 0, FF_INPUT};
    CFloatField amount2{this, "amount2", nullptr, "Carry-over amount 2", 0, FF_INPUT};
    CFloatField amount3{this, "amount3", nullptr, "Carry-over amount 3", 0, FF_INPUT};
    CFloatField amount4{this, "amount4", nullptr, "Carry-over amount 4", 0, FF_INPUT};
    CFloatField amount5{this, "amount5", nullptr, "Carry-over amount 5", 0, FF_INPUT};
    CFloatField amount6{this, "amount6", nullptr, "Carry-over amount 6", 0, FF_INPUT};
    CFloatField amount7{this, "amount7", nullptr, "Carry-over amount 7", 0, FF_INPUT};
    CFloatField amount8{this, "amount8", nullptr, "Carry-over amount 8", 0, FF_INPUT};
    CFloatField amount9{this, "amount9", nullptr, "Carry-over amount 9", 0, FF_INPUT};

    int calculate() override;
};
