#pragma once
// Form: T2017 - Summary of reserves on dispositions of capital property.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_T2017New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T2017 - Summary of reserves on dispositions of capital property (amounts entered, not computed)")
public:
    static constexpr int kFormCode = 37;
    explicit TaxData_T2017New(QObject *parent = nullptr);

    CFloatField reserve1{this, "reserve1", nullptr, "Reserve 1", 0, FF_INPUT};
    CFloatField reserve2{this, "reserve2", nullptr, "Reserve 2", 0, FF_INPUT};
    CFloatField amount1{this, "amount1", nullptr, "Amount 1", 0, FF_INPUT};
    CFloatField amount2{this, "amount2", nullptr, "Amount 2", 0, FF_INPUT};
    CFloatField amount3{this, "amount3", nullptr, "Amount 3", 0, FF_INPUT};
    CFloatField amount4{this, "amount4", nullptr, "Amount 4", 0, FF_INPUT};
    CFloatField result1{this, "result1", nullptr, "Reserve included", 0, FF_CALC};
    CFloatField result2{this, "result2", nullptr, "Reserve claimed", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
