#pragma once
// Whether a return may be re-filed or filed electronically at all, and the
// Re-File marking.
#include <QList>

#include "CString.h"

class FamilyTaxData;
class IndividualTaxData;

// Both append one text per failed rule and give the list's length.
int checkRefileAllowed(IndividualTaxData &person, unsigned edition, QList<CString> &messages);
int checkEfileEligibility(IndividualTaxData &person, unsigned char edition, QList<CString> &messages);
// Keeps the T1-KS as it stands (form 159) and marks the T1 for Re-File;
// -1 (nothing changed on the T1) without a T1 or a T1-KS.
int setForRefile(IndividualTaxData &person);
int unsetForRefile(IndividualTaxData &person);

// The same on the family's current person.  Without one the checks add
// nothing, setForRefile gives -1 and unsetForRefile 0.
int checkRefileAllowed(FamilyTaxData &family, unsigned edition, QList<CString> &messages);
int checkEfileEligibility(FamilyTaxData &family, unsigned char edition, QList<CString> &messages);
int setForRefile(FamilyTaxData &family);
int unsetForRefile(FamilyTaxData &family);
