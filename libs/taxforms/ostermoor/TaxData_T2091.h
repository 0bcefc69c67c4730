#pragma once
// Form: T2091(IND) - Designation of a property as a principal residence.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_T2091 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T2091(IND) - Designation of a property as a principal residence")
public:
    // Codes 147 and 160 share this class; the code tells them apart.
    explicit TaxData_T2091(int formCode, QObject *parent = nullptr);

    CStringField name{this, "name", nullptr, "Name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField propertyAddress{this, "propertyAddress",       nullptr, "Address of the property",
                                 0,    FF_INSTANCE | FF_KEEP_CF};
    CIntField periodIndicator{this, "periodIndicator", nullptr, "Second period", 0, FF_INPUT};
    CFloatField proceeds{this, "proceeds", nullptr, "Proceeds of disposition", 0, FF_INPUT};
    CFloatField cost{this, "cost", nullptr, "Adjusted cost base", 0, FF_INPUT};
    CFloatField gain{this, "gain", nullptr, "Gain", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
