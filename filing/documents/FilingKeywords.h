#pragma once
// The keyword maps that fill the NETFILE and EFILE request envelopes.  Both
// only add entries.
#include "CString.h"

class FamilyTaxData;
class IndividualTaxData;
class KeywordMap;

// Also hands back the e-mail address and the balance; testCaseId > 0 adds
// the test case.
void fillNetfileKeywords(IndividualTaxData &person, KeywordMap &map, int agreement, CString &email, double &balance,
                         int testCaseId);
// withSignatures 1 adds the T183 and RC71 electronic-signature entries.
void fillEfileKeywords(IndividualTaxData &person, KeywordMap &map, int withSignatures);

// The same for the family's current person; nothing without one.
void fillNetfileKeywords(FamilyTaxData &family, KeywordMap &map, int agreement, CString &email, double &balance,
                         int testCaseId);
void fillEfileKeywords(FamilyTaxData &family, KeywordMap &map, int withSignatures);
