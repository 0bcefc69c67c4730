#include "FormClassTable.h"

// Every header of ostermoor/ and quillon/, listed by the build, so that a new
// class needs no line here.
#include "FormClassHeaders.h"

namespace FormClassTable {

// The rows of FormCodeList.h that name a class: ONE builds it default-
// constructed, BY_CODE hands it the row's code, NONE builds nothing.
#define WF_ENTRY_ONE(kind, code, cls) {kind, code, #cls, []() -> CTaxData_Form * { return new cls; }},
#define WF_ENTRY_BY_CODE(kind, code, cls) {kind, code, #cls, []() -> CTaxData_Form * { return new cls(code); }},
#define WF_ENTRY_NONE(kind, code, cls)

const QVector<Entry> &forms()
{
    static const QVector<Entry> table{
#define WF_FORM(code, id, cls, make, ...) WF_ENTRY_##make(CTaxData_Form::KIND_FORM, code, cls)
#include "FormCodeList.h"
    };
    return table;
}

const QVector<Entry> &slips()
{
    static const QVector<Entry> table{
#define WF_SLIP(code, id, cls, make, ...) WF_ENTRY_##make(CTaxData_Form::KIND_SLIP, code, cls)
#include "FormCodeList.h"
    };
    return table;
}

const QVector<Entry> &others()
{
    static const QVector<Entry> table{
        {CTaxData_Form::KIND_NOTE, 0, "TaxData_TaxNote", []() -> CTaxData_Form * { return new TaxData_TaxNote; }},
        {CTaxData_Form::KIND_WIZARD, 1, "TaxData_Wizard_General",
         []() -> CTaxData_Form * { return new TaxData_Wizard_General; }},
        {CTaxData_Form::KIND_WIZARD, 2, "TaxData_LastYearAmounts",
         []() -> CTaxData_Form * { return new TaxData_LastYearAmounts; }},
        {CTaxData_Form::KIND_WIZARD, 3, "CWizData_Dependant",
         []() -> CTaxData_Form * { return new CWizData_Dependant; }},
        {CTaxData_Form::KIND_WIZARD, 4, "CWizData_MedExp", []() -> CTaxData_Form * { return new CWizData_MedExp; }},
        {CTaxData_Form::KIND_WIZARD, 5, "TaxData_RRSPContrib",
         []() -> CTaxData_Form * { return new TaxData_RRSPContrib; }},
    };
    return table;
}

QVector<Entry> all()
{
    return forms() + slips() + others();
}

namespace {
CTaxData_Form *makeFrom(const QVector<Entry> &table, int kind, int code)
{
    for (const Entry &e : table)
        if (e.kind == kind && e.code == code)
            return e.make();
    return nullptr;
}
} // namespace

CTaxData_Form *makeForm(int code)
{
    return makeFrom(forms(), CTaxData_Form::KIND_FORM, code);
}

CTaxData_Form *makeSlip(int code)
{
    return makeFrom(slips(), CTaxData_Form::KIND_SLIP, code);
}

CTaxData_Form *makeWizardObject(int kind)
{
    return makeFrom(others(), CTaxData_Form::KIND_WIZARD, kind);
}

CTaxData_Form *makeNote()
{
    return makeFrom(others(), CTaxData_Form::KIND_NOTE, 0);
}

} // namespace FormClassTable
