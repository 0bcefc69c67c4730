#pragma once
// Form: T1013 - Authorizing or cancelling a representative.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_T1013New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T1013 - Authorizing or cancelling a representative (amounts entered, not computed)")
public:
    static constexpr int kFormCode = 117;
    explicit TaxData_T1013New(QObject *parent = nullptr);

    CStringField softwareCode{this, "softwareCode", nullptr, "Software code", 0, FF_INPUT};
    CStringField firstName{this, "firstName", nullptr, "First name", 0, FF_INPUT};
    CStringField lastName{this, "lastName", nullptr, "Last name", 0, FF_INPUT};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_INPUT};
    CStringField telephone{this, "telephone", nullptr, "Telephone", 0, FF_INPUT};
    CStringField representativeId{this, "representativeId", nullptr, "Representative identifier", 0, FF_INPUT};
    CIntField authLevel{this, "authLevel", nullptr, "Authorization level", 0, FF_INPUT};
    CDateField date{this, "date", nullptr, "Date", 0, FF_INPUT};
    CDateTimeField signDateTime{this, "signDateTime", nullptr, "Date and time signed", 0, FF_INPUT};

    void Calculate01();
    bool hasSignDate() const;
    int calculateForm() override;
};
