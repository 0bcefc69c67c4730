// Own check of the T1: the identification the agency cannot do without.
#include "TaxData_T1New.h"
#include "BwUtils.h"

int TaxData_T1New::validate(int, QList<CString> &messages)
{
    const int before = messages.size();
    if (!CheckSIN(sin.RemoveBlanks()))
        messages.append(CString("Social insurance number on page 1 of T1 is missing or invalid."));
    if (familyName.IsEmptyIfRemoveBlank())
        messages.append(CString("Last name on page 1 of T1 is missing."));
    return messages.size() - before;
}
