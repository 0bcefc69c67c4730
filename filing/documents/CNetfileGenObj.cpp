#include "CNetfileGenObj.h"

#include "CTaxData_Form.h"
#include "FormPredicates.h"
#include "TaxEnums.h"

bool CNetfileGenObj::visit(ReturnEntry *entry, void *param)
{
    auto *p = static_cast<NetfileGenObjParamStru *>(param);
    CTaxData_Form *form = entry ? entry->object : nullptr;
    if (!form || !p)
        return true;
    const int code = entry->type;
    if (IsFormExpired(code) || IsSFDForm(code))
        return true;
    form->WriteFreeData(p->mode, *p);
    if (code == FORM_T2209)
        ++p->count;
    return true;
}

bool hasAnyLineCode(const NetfileLineMap &lines, const int *codes, int count)
{
    if (!codes || count <= 0 || lines.empty())
        return false;
    for (int i = 0; i < count; ++i)
        if (lines.count(codes[i]))
            return true;
    return false;
}

void writeSfdOpenTag(CString &out)
{
    writeXMLOpenTagString(out, "sfd:SelectedFinancialData");
}

void writeSfdCloseTag(CString &out)
{
    writeXMLCloseTagString(out, "sfd:SelectedFinancialData");
}
