#pragma once
// Wizard data: Last year's amounts.
#include "CTaxData_Form.h"

class TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Last year's amounts")
public:
    explicit TaxData_LastYearAmounts(QObject *parent = nullptr);

    CFloatField amount1{this, "amount1", nullptr, "Unused RRSP contributions", 0, FF_INPUT};
    CFloatField amount2{this, "amount2", nullptr, "RRSP deduction limit", 0, FF_INPUT};
    CFloatField amount3{this, "amount3", nullptr, "Home Buyers' Plan required repayment", 0, FF_INPUT};
    CFloatField amount4{this, "amount4", nullptr, "Lifelong Learning Plan required repayment", 0, FF_INPUT};
    CFloatField amount5{this, "amount5", nullptr, "Net capital losses of other years", 0, FF_INPUT};
    CFloatField amount6{this, "amount6", nullptr, "Non-capital losses of other years", 0, FF_INPUT};
    CFloatField amount7{this, "amount7", nullptr, "Federal tuition carry-forward", 0, FF_INPUT};
    CFloatField amount8{this, "amount8", nullptr, "Provincial tuition carry-forward", 0, FF_INPUT};
    CFloatField amount9{this, "amount9", nullptr, "Deferred security options balance", 0, FF_INPUT};

    int calculate() override;
};
