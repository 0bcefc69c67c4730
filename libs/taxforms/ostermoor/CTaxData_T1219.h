#pragma once
// Form: T1219 - Provincial or territorial alternative minimum tax.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class CTaxData_T1219 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T1219 - Provincial or territorial alternative minimum tax (amounts entered, not computed)")
public:
    static constexpr int kFormCode = kTypeCodeOf<CTaxData_T1219>;
    explicit CTaxData_T1219(QObject *parent = nullptr);

    CFloatField amount{this, "amount", nullptr, "Provincial minimum tax", 0, FF_INPUT};
    CFloatField result{this, "result", nullptr, "Provincial minimum tax", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
