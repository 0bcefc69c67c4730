#pragma once
// A province's tax on taxable income and its basic non-refundable credits,
// with the amounts transferred from the spouse (the province's side of
// federal Schedule 2).  Its province's tax library fills it from the federal
// return in the calculation; the form keeps the inputs and results.
#include "CTaxData_Form.h"

class TaxData_ProvTax : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_ProvTax(int formCode, QObject *parent = nullptr);

    CFloatField taxableIncome{this, "taxableIncome", nullptr, "Taxable income", 0, FF_CALC};
    CFloatField taxOnIncome{this, "taxOnIncome", nullptr, "Tax on taxable income", 0, FF_CALC};
    CFloatField basicAmount{this, "basicAmount", nullptr, "Basic personal amount", 0, FF_CALC};
    // The spouse's provincial amounts left unused: taken from the spouse's
    // return in a coupled return, else as entered.
    CFloatField spouseUnusedAmount{this,    "spouseUnusedAmount", nullptr, "Spouse's unused provincial amounts", 0,
                                   FF_INPUT};
    CFloatField spouseTransfer{this, "spouseTransfer", nullptr, "Amounts transferred from your spouse", 0, FF_CALC};
    CFloatField tuitionClaimed{this, "tuitionClaimed", nullptr, "Tuition amount claimed", 0, FF_CALC};
    CFloatField creditRate{this, "creditRate", nullptr, "Credit rate", 0, FF_CALC | FF_HIDDEN};
    CFloatField nonRefCredits{this, "nonRefCredits", nullptr, "Non-refundable tax credits", 0, FF_CALC};
    CFloatField provincialTax{this, "provincialTax", nullptr, "Provincial tax", 0, FF_CALC};
    CFloatField unusedCredits{this, "unusedCredits", nullptr, "Unused non-refundable credits", 0, FF_CALC};
};
