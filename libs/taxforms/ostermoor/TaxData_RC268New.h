#pragma once
// Form: RC268 - Employee contributions to a United States retirement plan - cross-border commuters.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_RC268New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "RC268 - Employee contributions to a United States retirement plan - cross-border commuters "
                         "(amounts entered, not computed)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_RC268New>;
    explicit TaxData_RC268New(QObject *parent = nullptr);

    CFloatField contributions{this, "contributions", nullptr, "Contributions", 0, FF_INPUT};
    CFloatField rrspInput{this, "rrspInput", nullptr, "Unused RRSP contributions", 0, FF_INPUT};
    CFloatField pensionAdjustment{this, "pensionAdjustment", nullptr, "Pension adjustment", 0, FF_CALC};
    CFloatField deduction{this, "deduction", nullptr, "Deduction", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
