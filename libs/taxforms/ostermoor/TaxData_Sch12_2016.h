#pragma once
// Form: Schedule 12 - Home accessibility expenses.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Sch12_2016 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Schedule 12 - Home accessibility expenses")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_Sch12_2016>;
    explicit TaxData_Sch12_2016(QObject *parent = nullptr);

    CFloatField expenses{this, "expenses", nullptr, "Eligible expenses", 0, FF_INPUT};
    CFloatField amount{this, "amount", nullptr, "Home accessibility expenses", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
