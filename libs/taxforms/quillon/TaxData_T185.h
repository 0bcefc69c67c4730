#pragma once
// Form: T185 - Pre-authorized debit agreement.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"

class TaxData_T185 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T185 - Pre-authorized debit agreement (amounts entered, not computed)")
public:
    static constexpr int kFormCode = 181;
    explicit TaxData_T185(QObject *parent = nullptr);

    CStringField firstName{this, "firstName", nullptr, "First name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField lastName{this, "lastName", nullptr, "Last name", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField address1{this, "address1", nullptr, "Address line 1", 0, FF_KEEP_CF};
    CStringField address2{this, "address2", nullptr, "Address line 2", 0, FF_KEEP_CF};
    CStringField address3{this, "address3", nullptr, "Address line 3", 0, FF_KEEP_CF};
    CStringField city{this, "city", nullptr, "City", 0, FF_KEEP_CF};
    CStringField postalCode{this, "postalCode", nullptr, "Postal code", 0, FF_KEEP_CF};
    CStringField preparerName{this, "preparerName", nullptr, "Preparer name", 0, FF_KEEP_CF};
    CStringField efileNumber{this, "efileNumber", nullptr, "EFILE number", 0, FF_INPUT};
    CStringField efilePassword{this, "efilePassword", nullptr, "EFILE password", 0, FF_TRANSIENT | FF_PASSWORD};
    CStringField softwareCode{this, "softwareCode", nullptr, "Software code", 0, FF_INPUT};
    CIntField amountSwitch{this, "amountSwitch", nullptr, "Debit amount entered", 0, FF_INPUT};
    CFloatField debitAmount{this, "debitAmount", nullptr, "Debit amount", 0, FF_INPUT};
    CDateField debitDate{this, "debitDate", nullptr, "Debit date", 0, FF_INPUT};
    CStringField branchNumber{this, "branchNumber", nullptr, "Branch number", 0, FF_INPUT};
    CStringField institutionNumber{this, "institutionNumber", nullptr, "Institution number", 0, FF_INPUT};
    CStringField accountNumber{this, "accountNumber", nullptr, "Account number", 0, FF_INPUT};
    CStringField confirmation{this, "confirmation", nullptr, "Confirmation number", 0, FF_INPUT};
    CDateField requestDate{this, "requestDate", nullptr, "Request date", 0, FF_INPUT};
    CStringField note{this, "note", nullptr, "Note", 0, FF_INPUT};

    void Calculate01();
    int calculateForm() override;
};
