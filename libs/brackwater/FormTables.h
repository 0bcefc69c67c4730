#pragma once
// Fixed tables of the form libraries: one row per form, slip, wizard kind and
// province code, and the lists of federal, provincial and Selected Financial
// Data forms.  The rows themselves live in FormTables.cpp (data only); the
// questions asked of them are in FormPredicates.h.
#include "TaxEnums.h"

// Flag bits of a form row.
enum : unsigned int {
    FORMFLAG_DEPENDANT = 0x0001,       // the form takes the shared dependant information
    FORMFLAG_MULTIPLE = 0x0002,        // a return may hold several forms of the code
    FORMFLAG_SHARABLE = 0x0004,        // may be shared with the spouse in a coupled return
    FORMFLAG_SFD = 0x0008,             // Selected Financial Data statement
    FORMFLAG_EXPIRED = 0x0010,         // no longer carried: dropped when a return is read,
                                       // never carried forward, sent or printed
    FORMFLAG_MANDATORY = 0x0020,       // every return has one
    FORMFLAG_OLD_RECORDS = 0x0040,     // expired, and files of earlier years hold its records:
                                       // the code is never given to another form
    FORMFLAG_NOT_CARRIED = 0x0080,     // a live form that carrying a return into the next year drops
    FORMFLAG_CLASS_FILE_ONLY = 0x0100, // the print generator writes its class file only
    FORMFLAG_PROV_SHIFT = 24,          // bits 24..31: province code of a provincial form
};
constexpr unsigned int FORMFLAG_PROV(int province)
{
    return unsigned(province) << FORMFLAG_PROV_SHIFT;
}

// One row of Global_Forms_Info.  The row of code n is Global_Forms_Info[n];
// row 0 is an empty row.
struct FORM_INFO
{
    int code;
    const char *shortName; // captions, tree items, message titles
    const char *name;      // the form's name in filing and printing messages
    const char *constName; // identifier used by the generated report tables
    const char *description;
    const char *fileName; // base name of the form's report files; empty: none
    unsigned int flags;   // FORMFLAG_*
};

// Flag bits of a slip row.
enum : unsigned int {
    SLIPFLAG_SHARABLE = 0x0001, // may be shared with the spouse (jointly held slips)
    SLIPFLAG_NOOBJECT = 0x0002, // no slip object of this code exists in a return
};

struct SLIP_INFO
{
    int code;
    const char *name;      // the slip's name as shown to the user
    const char *constName; // identifier used by the generated report tables
    const char *description;
    unsigned int flags; // SLIPFLAG_*
};

struct TAXWIZARD_INFO
{
    int kind;
    const char *name;
    int createFlag; // non-zero: every return gets this wizard's data
};

struct PROV_INFO
{
    int code;
    const char *name;        // full name, written into the T1
    const char *abbr;        // two-letter code used in filings and barcodes
    const char *libBaseName; // provincial tax library, loaded as lib<base>.so; empty: none
};

// Federal_Forms_Info: every federal form of the edition.
enum : unsigned char {
    FEDFORM_ADDABLE = 0x04, // offered in the add-form dialog (bit 2 of the flag byte)
};

struct FED_FORM_INFO
{
    int code;
    unsigned char flags;  // FEDFORM_*
    unsigned char flags2; // non-zero: offered elsewhere (SFD list) or never offered
};

// Province_Forms_Info: per province code, its forms and whether each is
// created automatically with the province.
struct PROV_FORM_ITEM
{
    int code;
    unsigned char automatic;
};

struct PROV_FORMS_ROW
{
    const PROV_FORM_ITEM *items;
    int count;
};

extern const FORM_INFO Global_Forms_Info[FORM_CODE_LAST + 1];
extern const SLIP_INFO Global_Slips_Info[SLIP_CODE_LAST + 1];
extern const TAXWIZARD_INFO Global_TaxWizard_Info[WIZARD_KIND_LAST + 1];
extern const PROV_INFO Global_Provs_Info[PROV_CODE_LAST + 1];

extern const FED_FORM_INFO Federal_Forms_Info[];
extern const int Federal_Forms_Count;

extern const PROV_FORMS_ROW Province_Forms_Info[PROV_CODE_LAST + 1];

extern const int SFD_Forms_Info[];
extern const int SFD_Forms_Count;
