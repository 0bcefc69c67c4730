#include "FormPredicates.h"

const FORM_INFO *getFormInfo(int code)
{
    if (code < FORM_CODE_FIRST || code > FORM_CODE_LAST)
        return nullptr;
    return &Global_Forms_Info[code];
}

const SLIP_INFO *getSlipInfo(int code)
{
    if (code < SLIP_CODE_FIRST || code > SLIP_CODE_LAST)
        return nullptr;
    return &Global_Slips_Info[code];
}

const TAXWIZARD_INFO *getTaxWizardInfo(int kind)
{
    if (kind < WIZARD_KIND_FIRST || kind > WIZARD_KIND_LAST)
        return nullptr;
    return &Global_TaxWizard_Info[kind];
}

const PROV_INFO *getProvInfo(int province)
{
    if (province < 0 || province > PROV_CODE_LAST)
        return nullptr;
    return &Global_Provs_Info[province];
}

const char *getFormShortName(int code)
{
    const FORM_INFO *row = getFormInfo(code);
    return row ? row->shortName : "";
}

const char *getSlipName(int code)
{
    const SLIP_INFO *row = getSlipInfo(code);
    return row ? row->name : "";
}

const char *getTaxWizardName(int kind)
{
    const TAXWIZARD_INFO *row = getTaxWizardInfo(kind);
    return row ? row->name : "";
}

const char *getProvName(int province)
{
    const PROV_INFO *row = getProvInfo(province);
    return row ? row->name : "";
}

const char *getProvAbbr(int province)
{
    const PROV_INFO *row = getProvInfo(province);
    return row ? row->abbr : "";
}

static unsigned int formFlags(int code)
{
    const FORM_INFO *row = getFormInfo(code);
    return row ? row->flags : 0u;
}

bool IsFormExpired(int code, int /*province*/)
{
    return (formFlags(code) & FORMFLAG_EXPIRED) != 0;
}

bool IsFormInOldFiles(int code)
{
    return (formFlags(code) & FORMFLAG_OLD_RECORDS) != 0;
}

bool IsFormDroppedOnCarryForward(int code)
{
    return (formFlags(code) & (FORMFLAG_EXPIRED | FORMFLAG_NOT_CARRIED)) != 0;
}

bool IsFormClassFileOnly(int code)
{
    return (formFlags(code) & FORMFLAG_CLASS_FILE_ONLY) != 0;
}

bool IsFormMandatory(unsigned char /*edition*/, int province, int code)
{
    if (formFlags(code) & FORMFLAG_MANDATORY)
        return true;
    // A province's automatic forms are required in a return of that province.
    if (province >= 1 && province <= PROV_CODE_LAST_RESIDENT && getFormProv(code) == province) {
        const PROV_FORMS_ROW &row = Province_Forms_Info[province];
        for (int i = 0; i < row.count; ++i)
            if (row.items[i].code == code)
                return row.items[i].automatic != 0;
    }
    return false;
}

bool IsFormMandatory(unsigned char edition, int code)
{
    return IsFormMandatory(edition, PROV_NONE, code);
}

bool IsFormSharable(int code)
{
    return (formFlags(code) & FORMFLAG_SHARABLE) != 0;
}

bool IsSlipSharable(int code)
{
    const SLIP_INFO *row = getSlipInfo(code);
    return row && (row->flags & SLIPFLAG_SHARABLE) != 0;
}

bool IsMultipleForm(int code)
{
    return (formFlags(code) & FORMFLAG_MULTIPLE) != 0;
}

bool IsSFDForm(int code)
{
    return (formFlags(code) & FORMFLAG_SFD) != 0;
}

bool IsProvinceSupported(int province)
{
    if (province < 1 || province > PROV_CODE_LAST_RESIDENT)
        return false;
    const char *base = Global_Provs_Info[province].libBaseName;
    return base && *base;
}

int getFormProv(int code)
{
    return int(formFlags(code) >> FORMFLAG_PROV_SHIFT);
}

bool IsDependantForm(int code)
{
    return (formFlags(code) & FORMFLAG_DEPENDANT) != 0;
}
