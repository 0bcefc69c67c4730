#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv() : fld_NewTaxProv(0, 0, 0), fld_ChgBoth(0, 0)
{
    addNamedField(&fld_NewTaxProv, QStringLiteral("fld_NewTaxProv"));
    addNamedField(&fld_ChgBoth, QStringLiteral("fld_ChgBoth"));
}

int DataDlgChangeProv::adjustData()
{
    return 0;
}
