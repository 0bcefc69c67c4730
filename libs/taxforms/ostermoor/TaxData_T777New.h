#pragma once
// Form: T777 - Statement of employment expenses.
// Computes its result from the amounts entered.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_T777New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T777 - Statement of employment expenses")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T777New>;
    explicit TaxData_T777New(QObject *parent = nullptr);

    CFloatField employmentIncome{this, "employmentIncome", nullptr, "Employment income", 0, FF_INPUT};
    CFloatField expenses{this, "expenses", nullptr, "Expenses", 0, FF_INPUT};
    CFloatField allowable{this, "allowable", nullptr, "Allowable employment expenses", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
