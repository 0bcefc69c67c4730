#pragma once
// Form: RC267 - Employee contributions to a United States retirement plan.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_RC267New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title",
                "RC267 - Employee contributions to a United States retirement plan (amounts entered, not computed)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_RC267New>;
    explicit TaxData_RC267New(QObject *parent = nullptr);

    CFloatField contributions{this, "contributions", nullptr, "Contributions", 0, FF_INPUT};
    CFloatField pensionAdjustment{this, "pensionAdjustment", nullptr, "Pension adjustment", 0, FF_CALC};
    CFloatField deduction{this, "deduction", nullptr, "Deduction", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
