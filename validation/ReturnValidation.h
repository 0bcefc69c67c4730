#pragma once
// A person's validation, and the family's way to it by who.  The caller owns
// the list and every group appended to it (ValidationMsgGroup.h).
#include <QList>

#include "CString.h"

class FamilyTaxData;
class IndividualTaxData;
struct ValidationMsgGroup;

// Appends the person's message groups (slips, forms, then the return-level
// group when it holds a message); gives the number of groups in the list
// afterwards, 0 for a section 216 return.
int validateReturn(IndividualTaxData &person, unsigned char editionCode, QList<ValidationMsgGroup *> &groups);

// Validates self (who 0) or the spouse (who 1) into the caller's list and
// gives the person's display name; the number of groups in the list
// afterwards.  who 1 on a single return gives 0 and touches nothing.
int validatePerson(FamilyTaxData &family, unsigned char editionCode, QList<ValidationMsgGroup *> &groups,
                   CString &nameOut, int who, unsigned char flag = 0);
