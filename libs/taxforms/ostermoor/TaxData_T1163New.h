#pragma once
// Form: T1163 - Statement A - AgriStability and AgriInvest programs.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_T1163New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T1163 - Statement A - AgriStability and AgriInvest programs (amounts entered, not computed)")
public:
    static constexpr int kFormCode = 15;
    explicit TaxData_T1163New(QObject *parent = nullptr);

    CStringField firstName{this, "firstName", nullptr, "First name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField lastName{this, "lastName", nullptr, "Last name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField firstName2{this, "firstName2", nullptr, "Partner first name", 0, FF_PER_PERSON};
    CStringField lastName2{this, "lastName2", nullptr, "Partner last name", 0, FF_PER_PERSON};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CIntField farmProvince{this, "farmProvince", nullptr, "Province of the main farmstead", 0, FF_KEEP_CF};
    CFloatField grossIncome{this, "grossIncome", nullptr, "Gross farming income", 0, FF_INPUT};
    CFloatField expenses{this, "expenses", nullptr, "Expenses", 0, FF_INPUT};
    CFloatField supportA{this, "supportA", nullptr, "Supporting total A", 0, FF_INPUT};
    CFloatField support68080{this, "support68080", nullptr, "Supporting field 68080", 0, FF_INPUT};
    CFloatField support68100{this, "support68100", nullptr, "Supporting field 68100", 0, FF_INPUT};
    CFloatField supportB{this, "supportB", nullptr, "Supporting total B", 0, FF_INPUT};
    CFloatField support67650{this, "support67650", nullptr, "Supporting field 67650", 0, FF_INPUT};
    CFloatField grossTotal{this, "grossTotal", nullptr, "Gross income", 0, FF_CALC};
    CFloatField netIncome{this, "netIncome", nullptr, "Net income (loss)", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
