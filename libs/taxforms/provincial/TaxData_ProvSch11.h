#pragma once
// Provincial tuition amount, the province's side of federal Schedule 11:
// the unused amount carried from last year plus this year's tuition, the
// part claimed and the part carried on.
#include "CTaxData_Form.h"

class TaxData_ProvSch11 : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_ProvSch11(int formCode, QObject *parent = nullptr);

    CFloatField carryForwardPrior{this,    "carryForwardPrior",
                                  nullptr, "Unused provincial tuition amount from last year",
                                  0,       FF_INPUT | FF_KEEP_CF};
    CFloatField currentTuition{this, "currentTuition",      nullptr, "Eligible tuition fees this year",
                               0,    FF_INPUT | FF_CLEAR_CF};
    CFloatField availableTotal{this, "availableTotal", nullptr, "Total available", 0, FF_CALC};
    CFloatField claimed{this, "claimed", nullptr, "Amount claimed this year", 0, FF_CALC};
    CFloatField carryForwardNext{this, "carryForwardNext", nullptr, "Unused amount carried to next year", 0, FF_CALC};
};
