#pragma once
// The T1135's own check, run before its statement is built.
#include <QList>

class FamilyTaxData;
class IndividualTaxData;
struct ValidationMsgGroup;

// The T1135's own check into one form group (kept when it holds a message);
// the check's result, 0 without a single T1135.
int validateT1135Form(IndividualTaxData &person, unsigned char editionCode, QList<ValidationMsgGroup *> &groups);
// The same on the family's current person; 0 without one.
int validateT1135Form(FamilyTaxData &family, unsigned char editionCode, QList<ValidationMsgGroup *> &groups);
