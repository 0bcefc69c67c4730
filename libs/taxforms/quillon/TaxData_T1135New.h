#pragma once
// Form: T1135 - Foreign income verification statement.
#include "CTaxData_Form.h"
#include "QMap"
#include "FormClassCodes.h"

class TaxData_T1135New : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T1135 - Foreign income verification statement")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T1135New>;
    explicit TaxData_T1135New(QObject *parent = nullptr);

    CStringField firstName{this, "firstName", nullptr, "First name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField initial{this, "initial", nullptr, "Initial", 0, FF_INPUT};
    CStringField lastName{this, "lastName", nullptr, "Last name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField name{this, "name", nullptr, "Name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField address{this, "address", nullptr, "Address", 0, FF_KEEP_CF};
    CStringField city{this, "city", nullptr, "City", 0, FF_KEEP_CF};
    CStringField postalCode{this, "postalCode", nullptr, "Postal code", 0, FF_KEEP_CF};
    CStringField telephone{this, "telephone", nullptr, "Telephone", 0, FF_KEEP_CF};
    CStringField countryCode{this, "countryCode", nullptr, "Country code", 0, FF_INPUT};
    CDateField date{this, "date", nullptr, "Date", 0, FF_INPUT};
    CIntField reporterType{this, "reporterType", nullptr, "Reporter type", 0, FF_INPUT};
    CIntField firstIndicator{this, "firstIndicator", nullptr, "First indicator", 0, FF_INPUT};
    CIntField overwriteStatus{this, "overwriteStatus", nullptr, "Overwrite status", 0, FF_INPUT};
    CIntField amended{this, "amended", nullptr, "Amended return", 0, FF_INPUT};
    CIntField filingStatus{this, "filingStatus", nullptr, "Filing status", 0, FF_INPUT};
    CStringField filingTime{this, "filingTime", nullptr, "Filing time", 0, FF_INPUT};
    CStringField confirmation{this, "confirmation", nullptr, "Confirmation number", 0, FF_INPUT};
    CIntField method{this, "method", nullptr, "Reporting method", 0, FF_INPUT};
    CFloatField maxCost{this, "maxCost", nullptr, "Maximum cost", 0, FF_INPUT};
    CFloatField yearEndCost{this, "yearEndCost", nullptr, "Cost at year end", 0, FF_INPUT};
    CFloatField income{this, "income", nullptr, "Income", 0, FF_INPUT};
    CFloatField gainLoss{this, "gainLoss", nullptr, "Gain (loss) on disposition", 0, FF_INPUT};

    void Calculate01();
    bool isIndividual() const;
    // Appends the statement's XML content; 0 on success.
    int getT1135XMLContent(CString &body, QMap<QString, CString> &map) const;
    int calculateForm() override;
};
