#pragma once
// The answers of the change-province page: the new province and whether a
// coupled return changes both persons.
#include "CField.h"
#include "CWSBaseData.h"

class DataDlgChangeProv : public CWSBaseData
{
public:
    DataDlgChangeProv();

    int adjustData() override;

    CIntField fld_NewTaxProv; // province code, 0 none chosen
    CIntField fld_ChgBoth;    // 0 both returns, 1 the shown return only
};
