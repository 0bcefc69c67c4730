#pragma once
// Form: T626 - Overseas employment tax credit.
// The credit ended after 2015: it always gives 0.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_T626_New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T626 - Overseas employment tax credit (credit ended after 2015: gives 0)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T626_New>;
    explicit TaxData_T626_New(QObject *parent = nullptr);

    CFloatField amount{this, "amount", nullptr, "Qualifying foreign employment income", 0, FF_INPUT};
    CFloatField credit{this, "credit", nullptr, "Overseas employment tax credit", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
