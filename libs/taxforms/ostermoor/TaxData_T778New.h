#pragma once
// Form: T778 - Child care expenses deduction.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_T778New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T778 - Child care expenses deduction (amounts entered, not computed)")
public:
    static constexpr int kFormCode = 13;
    explicit TaxData_T778New(QObject *parent = nullptr);

    CFloatField expenses{this, "expenses", nullptr, "Child care expenses paid", 0, FF_INPUT};
    CFloatField incomeInput{this, "incomeInput", nullptr, "Income for the limit", 0, FF_INPUT};
    CFloatField earnedIncome{this, "earnedIncome", nullptr, "Earned income", 0, FF_INPUT};
    CIntField higherIncome{this, "higherIncome", nullptr, "Higher-income spouse", 0, FF_INPUT};
    CFloatField adjustment{this, "adjustment", nullptr, "Adjustment amount", 0, FF_INPUT};
    CIntField exemptionChoice{this, "exemptionChoice", nullptr, "Exemption", 0, FF_INPUT};
    CFloatField spouseAmount{this, "spouseAmount", nullptr, "Spouse amount for the T778", 0, FF_INPUT};
    CFloatField spouseNetIncome{this, "spouseNetIncome", nullptr, "Spouse net income", 0, FF_INPUT};
    CFloatField netfileAmount{this, "netfileAmount", nullptr, "Amount reported in the file", 0, FF_INPUT};
    CFloatField deduction{this, "deduction", nullptr, "Child care expenses deduction", 0, FF_CALC};

    void Calculate01();
    // Takes the partner's answers that both returns share.
    void SyncWithSpouseT778(const TaxData_T778New &other);
    int calculateForm() override;
};
