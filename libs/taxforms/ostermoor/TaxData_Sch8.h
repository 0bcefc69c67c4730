#pragma once
// Form: Schedule 8 - Canada Pension Plan contributions (earlier edition).
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_Sch8 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Schedule 8 - Canada Pension Plan contributions (earlier edition) (amounts entered, not computed)")
public:
    static constexpr int kFormCode = 8;
    explicit TaxData_Sch8(QObject *parent = nullptr);

    CFloatField selfEmploymentIncome{this, "selfEmploymentIncome", nullptr, "Self-employment earnings", 0, FF_INPUT};
    CFloatField cppContributions{this, "cppContributions", nullptr, "Contributions deducted", 0, FF_INPUT};
    CFloatField contributions{this, "contributions", nullptr, "Contributions payable", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
