#pragma once
// Form: T1-M - Moving expenses deduction.
// Computes its result from the amounts entered.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_T1MNew : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T1-M - Moving expenses deduction")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T1MNew>;
    explicit TaxData_T1MNew(QObject *parent = nullptr);

    CStringField taxYear{this, "taxYear", nullptr, "Tax year", 0, FF_INPUT};
    CStringField lastName{this, "lastName", nullptr, "Last name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField firstName{this, "firstName", nullptr, "First name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CFloatField expenses{this, "expenses", nullptr, "Moving expenses", 0, FF_INPUT};
    CFloatField incomeAtNewLocation{this, "incomeAtNewLocation", nullptr, "Income at the new location", 0, FF_INPUT};
    CFloatField amount{this, "amount", nullptr, "Moving expenses available this year (for the carry-forward)",
                       0,    FF_INPUT};
    CFloatField amount2{this, "amount2", nullptr, "Moving expenses deducted this year (for the carry-forward)",
                        0,    FF_INPUT};
    CFloatField claimed{this, "claimed", nullptr, "Moving expenses claimed", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
