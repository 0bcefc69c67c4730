#pragma once
// Form: T225 - Non-resident surtax.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_T225 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T225 - Non-resident surtax (amounts entered, not computed)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T225>;
    explicit TaxData_T225(QObject *parent = nullptr);

    CIntField age{this, "age", nullptr, "Age", 0, FF_INPUT};
    CFloatField amount{this, "amount", nullptr, "Amount", 0, FF_INPUT};
    CFloatField result{this, "result", nullptr, "Result", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
