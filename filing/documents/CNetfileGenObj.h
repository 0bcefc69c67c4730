#pragma once
// The NETFILE output of a person's forms: the form visitor that has each
// form write its own line records, and the helpers of the return's body.
#include "IndividualTaxData.h"
#include "NetfileValues.h"

// Visits every form with a NetfileGenObjParamStru as parameter.  Forms 109,
// 19, 22 and 33 and the Selected Financial Data forms (written as records of
// their own) are skipped; the T2209 forms written are counted in the
// parameter.  Always goes on to the next form.
class CNetfileGenObj : public CEnumTaxFormObj
{
public:
    bool visit(ReturnEntry *entry, void *param) override;
};

// True when at least one of the count codes is a line already written.
bool hasAnyLineCode(const NetfileLineMap &lines, const int *codes, int count);

// Start and end tag of one Selected Financial Data record.
void writeSfdOpenTag(CString &out);
void writeSfdCloseTag(CString &out);
