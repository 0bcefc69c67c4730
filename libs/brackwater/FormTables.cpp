// Rows of the form, slip, wizard and province tables.  Data only: the
// predicates over them are in FormPredicates.cpp.
#include "FormTables.h"

// The rows of the form and slip codes come from FormCodeList.h; each row's
// name column repeats its short name.
constexpr FORM_INFO Global_Forms_Info[FORM_CODE_LAST + 1] = {
    {0, "", "", "", "", "", 0},
#define WF_FORM(code, id, cls, make, fed, shortName, description, fileName, flags)                                     \
    {FORM_##id, shortName, shortName, #id, description, fileName, flags},
#include "FormCodeList.h"
};

constexpr SLIP_INFO Global_Slips_Info[SLIP_CODE_LAST + 1] = {
    {SLIP_NONE, "", "", "", SLIPFLAG_NOOBJECT},
#define WF_SLIP(code, id, cls, make, name, description, flags) {SLIP_##id, name, #id, description, flags},
#define WF_SLIP_RETIRED(code) {SLIP_CODE_##code, "Slip " #code, "SLIP_" #code, "", SLIPFLAG_NOOBJECT},
#include "FormCodeList.h"
};

namespace {
template <class Row, int N> constexpr bool rowsInCodeOrder(const Row (&rows)[N])
{
    for (int i = 0; i < N; ++i)
        if (rows[i].code != i)
            return false;
    return true;
}
static_assert(rowsInCodeOrder(Global_Forms_Info), "FormCodeList.h: one form row per code, in code order");
static_assert(rowsInCodeOrder(Global_Slips_Info), "FormCodeList.h: one slip row per code, in code order");

// A federal form is every form neither provincial nor expired; the SFD list
// holds the federal forms flagged as Selected Financial Data.
constexpr bool federalByFlags(unsigned int flags)
{
    return !(flags & FORMFLAG_EXPIRED) && !(flags >> FORMFLAG_PROV_SHIFT);
}
enum { FED_NONE, FED_ADD, FED_SFD, FED_FIXED };
#define WF_FORM(code, id, cls, make, fed, shortName, description, fileName, flags)                                     \
    static_assert((fed != FED_NONE) == federalByFlags(flags),                                                          \
                  "FORM_" #id ": FED_NONE if and only if provincial or expired");                                      \
    static_assert((fed == FED_SFD) == (federalByFlags(flags) && ((flags)&FORMFLAG_SFD) != 0),                          \
                  "FORM_" #id ": FED_SFD if and only if a federal SFD form");                                          \
    static_assert(!((flags)&FORMFLAG_OLD_RECORDS) || ((flags)&FORMFLAG_EXPIRED),                                       \
                  "FORM_" #id ": only an expired code has records in old files");                                      \
    static_assert(!((flags)&FORMFLAG_NOT_CARRIED) || !((flags)&FORMFLAG_EXPIRED),                                      \
                  "FORM_" #id ": an expired code is dropped on carry-forward already");
#include "FormCodeList.h"
} // namespace

const TAXWIZARD_INFO Global_TaxWizard_Info[WIZARD_KIND_LAST + 1] = {
    {WIZARD_NONE, "", 0},
    {WIZARD_GENERAL, "General Information", 1},
    {WIZARD_LASTYEAR_AMOUNTS, "Last Year Amounts", 1},
    {WIZARD_DEPENDANT, "Dependants", 1},
    {WIZARD_MEDICAL_EXPENSES, "Medical Expenses", 1},
    {WIZARD_RRSP_CONTRIB, "RRSP Contributions", 1},
    {WIZARD_PROVINCIAL, "Provincial Information", 1},
};

const PROV_INFO Global_Provs_Info[PROV_CODE_LAST + 1] = {
    {PROV_NONE, "", "", ""},
    {PROV_AB, "Alberta", "AB", "wfprov_ab"},
    {PROV_BC, "British Columbia", "BC", "wfprov_bc"},
    {PROV_MB, "Manitoba", "MB", "wfprov_mb"},
    {PROV_NB, "New Brunswick", "NB", "wfprov_nb"},
    {PROV_NL, "Newfoundland and Labrador", "NL", "wfprov_nl"},
    {PROV_NS, "Nova Scotia", "NS", "wfprov_ns"},
    {PROV_NT, "Northwest Territories", "NT", "wfprov_nt"},
    {PROV_NU, "Nunavut", "NU", "wfprov_nu"},
    {PROV_ON, "Ontario", "ON", "wfprov_on"},
    {PROV_PE, "Prince Edward Island", "PE", "wfprov_pe"},
    {PROV_QC, "Quebec", "QC", ""},
    {PROV_SK, "Saskatchewan", "SK", "wfprov_sk"},
    {PROV_YT, "Yukon", "YT", "wfprov_yt"},
    {PROV_NONRESIDENT, "Non-resident", "NR", ""},
    {PROV_SEC216, "Non-resident (Section 216)", "NR", ""},
    {PROV_SEC217, "Non-resident (Section 217)", "NR", ""},
};
const FED_FORM_INFO Federal_Forms_Info[] = {
#define WF_FED_ROW_FED_NONE(id)
#define WF_FED_ROW_FED_ADD(id) {FORM_##id, FEDFORM_ADDABLE, 0},
#define WF_FED_ROW_FED_SFD(id) {FORM_##id, FEDFORM_ADDABLE, 1},
#define WF_FED_ROW_FED_FIXED(id) {FORM_##id, 0, 1},
#define WF_FORM(code, id, cls, make, fed, ...) WF_FED_ROW_##fed(id)
#include "FormCodeList.h"
};
const int Federal_Forms_Count = int(sizeof(Federal_Forms_Info) / sizeof(Federal_Forms_Info[0]));
static const PROV_FORM_ITEM s_provAB[] = {{FORM_AB428, 1}, {FORM_AB_S11, 0}};
static const PROV_FORM_ITEM s_provBC[] = {{FORM_BC428, 1}, {FORM_BC_S11, 0}};
static const PROV_FORM_ITEM s_provMB[] = {{FORM_MB428, 1}, {FORM_MB_S11, 0}};
static const PROV_FORM_ITEM s_provNB[] = {{FORM_NB428, 1}, {FORM_NB_S11, 0}};
static const PROV_FORM_ITEM s_provNL[] = {{FORM_NL428, 1}, {FORM_NL_S11, 0}};
static const PROV_FORM_ITEM s_provNS[] = {{FORM_NS428, 1}, {FORM_NS_S11, 0}};
static const PROV_FORM_ITEM s_provNT[] = {{FORM_NT428, 1}, {FORM_NT_S11, 0}};
static const PROV_FORM_ITEM s_provNU[] = {{FORM_NU428, 1}, {FORM_NU_S11, 0}};
static const PROV_FORM_ITEM s_provON[] = {{FORM_ON428, 1}, {FORM_ON_S11, 0}};
static const PROV_FORM_ITEM s_provPE[] = {{FORM_PE428, 1}, {FORM_PE_S11, 0}};
static const PROV_FORM_ITEM s_provSK[] = {{FORM_SK428, 1}, {FORM_SK_S11, 0}};
static const PROV_FORM_ITEM s_provYT[] = {{FORM_YT428, 1}, {FORM_YT_S11, 0}};

#define PROV_ROW(items)                                                                                                \
    {                                                                                                                  \
        items, int(sizeof(items) / sizeof(items[0]))                                                                   \
    }
const PROV_FORMS_ROW Province_Forms_Info[PROV_CODE_LAST + 1] = {
    {nullptr, 0}, // no province
    PROV_ROW(s_provAB), PROV_ROW(s_provBC), PROV_ROW(s_provMB), PROV_ROW(s_provNB),
    PROV_ROW(s_provNL), PROV_ROW(s_provNS), PROV_ROW(s_provNT), PROV_ROW(s_provNU),
    PROV_ROW(s_provON), PROV_ROW(s_provPE), {nullptr, 0}, // Quebec
    PROV_ROW(s_provSK), PROV_ROW(s_provYT), {nullptr, 0}, // Non-resident
    {nullptr, 0},                                         // Non-resident (Section 216)
    {nullptr, 0},                                         // Non-resident (Section 217)
};
#undef PROV_ROW
const int SFD_Forms_Info[] = {
#define WF_SFD_ROW_FED_NONE(id)
#define WF_SFD_ROW_FED_ADD(id)
#define WF_SFD_ROW_FED_SFD(id) FORM_##id,
#define WF_SFD_ROW_FED_FIXED(id)
#define WF_FORM(code, id, cls, make, fed, ...) WF_SFD_ROW_##fed(id)
#include "FormCodeList.h"
};
const int SFD_Forms_Count = int(sizeof(SFD_Forms_Info) / sizeof(SFD_Forms_Info[0]));
