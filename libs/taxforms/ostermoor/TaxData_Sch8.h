#pragma once
// Form: Schedule 8 - CPP contributions on self-employment (prior version).
// Computes its result from the amounts entered.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Sch8 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Schedule 8 - CPP contributions on self-employment (prior version)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_Sch8>;
    explicit TaxData_Sch8(QObject *parent = nullptr);

    CFloatField ppipPremiums{this, "ppipPremiums", nullptr, "PPIP premiums deducted", 0, FF_INPUT};
    CFloatField selfEmploymentIncome{this, "selfEmploymentIncome", nullptr, "Self-employment income", 0, FF_INPUT};
    CFloatField premium{this, "premium", nullptr, "PPIP premiums payable", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
