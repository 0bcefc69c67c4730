#pragma once
// The cross-checks of a coupled return: entries that are only right when the
// two spouses' returns agree.
#include <QList>

#include "CString.h"

class FamilyTaxData;
class IndividualTaxData;

// Checks the person's return against the other spouse's; the number of
// messages in the list afterwards.  The edition code is not used.
int validateCouple(IndividualTaxData &person, unsigned char editionCode, QList<CString> &messages,
                   IndividualTaxData &other);
// Checks who's return (0 self, 1 spouse) against the other spouse's; 0 on a
// single return, else the number of messages in the list afterwards.
int crossValidateCouple(FamilyTaxData &family, unsigned char editionCode, QList<CString> &messages, int who);
