#pragma once
// The answers of the new-return wizard.  The pages bind each field to the
// widget whose object name is the member's name; the fields carry no key and
// are not in the base's list, so nothing reaches them by name.
#include "CField.h"
#include "CWSBaseData.h"

class DataNewReturnBasic : public CWSBaseData
{
public:
    DataNewReturnBasic();

    int adjustData() override;
    // Married (0) or common-law (1); the unset value -1 is neither.
    bool hasSpouse() const;

    // taxpayer page
    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_sin;
    CDateField fld_dob;          // the new-return command sets it
    CIntField fld_TaxPronv;      // province code, 0 none chosen
    CIntField fld_MaritalStatus; // chosen button: 0 married .. 5 single, -1 none
    // spouse page
    CStringField fld_FirstNameSpouse;
    CStringField fld_LastNameSpouse;
    CBoolField fld_Coupled;
    CBoolField fld_SpouseNonResident;
    CStringField fld_sinSpouse;
    CDateField fld_dobSpouse; // the new-return command sets it
    CIntField fld_TaxPronvSpouse;
    // forms page
    CBoolField fld_bSch3;
    CBoolField fld_bSch4;
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch9;
    CBoolField fld_bSch11;
    CBoolField fld_bSch15;
    CBoolField fld_bT776;
    CBoolField fld_bT2125;
    CBoolField fld_bT1DD;
};
