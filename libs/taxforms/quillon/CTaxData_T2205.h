#pragma once
// Form: T2205 - Amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class CTaxData_T2205 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T2205 - Amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income")
public:
    static constexpr int kFormCode = kTypeCodeOf<CTaxData_T2205>;
    explicit CTaxData_T2205(QObject *parent = nullptr);

    CStringField taxYear{this, "taxYear", nullptr, "Tax year", 0, FF_INPUT};
    CStringField name{this, "name", nullptr, "Name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField spouseSin{this, "spouseSin", nullptr, "Spouse SIN", 0, FF_KEEP_CF};
    CStringField contributorName{this, "contributorName", nullptr, "Contributor name", 0, FF_INPUT};
    CFloatField rrspAmount{this, "rrspAmount", nullptr, "RRSP amounts from slips", 0, FF_INPUT};
    CFloatField amountToInclude{this, "amountToInclude", nullptr, "Amount to include", 0, FF_INPUT};
    CFloatField secondAmount{this, "secondAmount", nullptr, "Second amount", 0, FF_INPUT};
    CFloatField deduction{this, "deduction", nullptr, "Deduction", 0, FF_CALC};
    CFloatField income{this, "income", nullptr, "Income amount", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
