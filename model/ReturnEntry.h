#pragma once
// Entries of a person's lists: a type code paired with an object of the form
// libraries.  The person return owns the entries of its lists and, through
// them, the objects (see IndividualTaxData::clear and the remove operations).
#include <QtGlobal>

class CTaxData_Form;
class TaxData_TaxNote;

// One entry of the form list or of the slip list.
struct ReturnEntry
{
    qint32 type = 0;   // form code (ENUMTYPE_FORM) or slip code (ENUMTYPE_SLIP)
    qint32 id = 0;     // unique within the person; forms and slips share the counter
    qint32 linkId = 0; // id of the partner entry in the spouse's return; 0 = not shared
    CTaxData_Form *object = nullptr;
};

struct NoteEntry
{
    qint32 type = 0;
    TaxData_TaxNote *object = nullptr;
};

struct WizardEntry
{
    qint32 type = 0; // wizard kind 1..6
    CTaxData_Form *object = nullptr;
};
