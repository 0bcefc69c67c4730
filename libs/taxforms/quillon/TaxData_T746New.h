#pragma once
// Form: T746 - Calculating your deduction for refund of unused RRSP, PRPP and SPP contributions.
// The deduction is the refund, at most the unused contributions available.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_T746New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T746 - Calculating your deduction for refund of unused RRSP, PRPP and SPP contributions")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T746New>;
    explicit TaxData_T746New(QObject *parent = nullptr);

    CFloatField amount{this, "amount", nullptr, "Refund of unused contributions", 0, FF_INPUT};
    CFloatField unusedAvailable{this, "unusedAvailable", nullptr, "Unused contributions available to deduct",
                                0,    FF_INPUT};
    CFloatField deduction{this, "deduction", nullptr, "Deduction", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
