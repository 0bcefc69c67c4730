#pragma once
// Integer codes shared by every part of the program: form codes, slip codes,
// province codes and wizard kinds.  The numbers are part of the return file
// format and of the tables in FormTables.cpp; never renumber an enumerator.
//
// The enumerations are plain (unscoped) so the codes pass as ints wherever a
// type code is stored or streamed.

// Form codes 1..213, one enumerator per row of FormCodeList.h.  Codes that no
// form of this edition uses keep a FORM_CODE_<n> placeholder so that every
// number still has a name.
enum ENUMTYPE_FORM {
    FORM_NONE = 0,
#define WF_FORM(code, id, ...) FORM_##id = code,
#include "FormCodeList.h"

    // Aliases under the names other code knows these forms by.
    FORM_T1_KS = FORM_T1KS,
    FORM_SCH8_14 = FORM_SCH8,
    FORM_T2125_BUSINESS = FORM_T2125,
    FORM_T2091_IND = FORM_T2091,
    FORM_T2209_T2036 = FORM_T2209,
    FORM_T777_COVID19 = FORM_T777S,
    FORM_SCH12_MULTIGEN = FORM_SCH12,
    FORM_PAD = FORM_T185,
    FORM_EAUTH = FORM_T1013,
};

constexpr int FORM_CODE_FIRST = 1;
// The last code: the list has one row per code from 1 up.
constexpr int FORM_CODE_LAST = 0
#define WF_FORM(...) +1
#include "FormCodeList.h"
    ;

// Slip codes 1..26.  12 is a retired slip that no factory makes; 19 (T5008)
// and 20 (RRSP receipt) exist only as downloaded kinds.
enum ENUMTYPE_SLIP {
    SLIP_NONE = 0,
#define WF_SLIP(code, id, ...) SLIP_##id = code,
#include "FormCodeList.h"
};

constexpr int SLIP_CODE_FIRST = 1;
constexpr int SLIP_CODE_LAST = 0
#define WF_SLIP(...) +1
#include "FormCodeList.h"
    ;

// Province codes: 1..13 the provinces and territories in the order of their
// two-letter codes, above 13 the non-resident returns.  A return whose own
// province is 13 or lower belongs to the resident edition.
enum ENUMTYPE_PROVINCE {
    PROV_NONE = 0,
    PROV_AB = 1,
    PROV_BC = 2,
    PROV_MB = 3,
    PROV_NB = 4,
    PROV_NL = 5,
    PROV_NS = 6,
    PROV_NT = 7,
    PROV_NU = 8,
    PROV_ON = 9,
    PROV_PE = 10,
    PROV_QC = 11,
    PROV_SK = 12,
    PROV_YT = 13,
    PROV_NONRESIDENT = 14, // non-resident return (Schedules A and B)
    PROV_SEC216 = 15,      // section 216 return on the T1159
    PROV_SEC217 = 16,      // non-resident electing under section 217 (Schedule C)
};

constexpr int PROV_CODE_LAST_RESIDENT = 13; // 1..13: provinces with a tax library
constexpr int PROV_CODE_LAST = 16;

// Wizard-data kinds 1..6; kind 6 is supplied by the provincial tax manager.
enum ENUMTYPE_WIZARD {
    WIZARD_NONE = 0,
    WIZARD_GENERAL = 1,
    WIZARD_LASTYEAR_AMOUNTS = 2,
    WIZARD_DEPENDANT = 3,
    WIZARD_MEDICAL_EXPENSES = 4,
    WIZARD_RRSP_CONTRIB = 5,
    WIZARD_PROVINCIAL = 6,
};

constexpr int WIZARD_KIND_FIRST = 1;
constexpr int WIZARD_KIND_LAST = 6;
