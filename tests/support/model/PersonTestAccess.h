#pragma once
// What the tests read and set on a person return beyond its public
// interface: the block values the return file streams, the note and wizard
// lists, and the steps only the return itself runs.
#include "IndividualTaxData.h"

class PersonTestAccess
{
public:
    static NoteEntryList &notes(IndividualTaxData &p) { return p.m_notes; }
    static const NoteEntryList &notes(const IndividualTaxData &p) { return p.m_notes; }
    static WizardEntryList &wizards(IndividualTaxData &p) { return p.m_wizards; }
    static const WizardEntryList &wizards(const IndividualTaxData &p) { return p.m_wizards; }
    static double t1mAmount(const IndividualTaxData &p) { return p.m_dT1MAmount; }
    static void setT1mAmount(IndividualTaxData &p, double v) { p.m_dT1MAmount = v; }
    static void setFileVersion(IndividualTaxData &p, int v) { p.m_nFileVersion = v; }
    static int taxYear(const IndividualTaxData &p) { return p.m_nTaxYear; }
    static void setTaxYear(IndividualTaxData &p, int y) { p.m_nTaxYear = y; }
    static int status(const IndividualTaxData &p) { return p.m_nStatus; }
    static int nextEntryId(const IndividualTaxData &p) { return p.m_nNextId; }
    static void setNextEntryId(IndividualTaxData &p, int id) { p.m_nNextId = id; }
    static bool isCoupledReturn(const IndividualTaxData &p) { return p.m_bCoupled; }

    static void addMandatoryForms(IndividualTaxData &p, unsigned char editionCode, int province)
    {
        p.addMandatoryForms(editionCode, province);
    }
    // Another instance of a form the return already holds; nothing without one.
    static ReturnEntry *addFormInstance(IndividualTaxData &p, int code)
    {
        for (ReturnEntry *e : p.m_forms)
            if (e->type == code && e->object)
                return p.insertForm(code, 0, true, 0, true);
        return nullptr;
    }
    static WizardEntry *createWizardData(IndividualTaxData &p, int kind) { return p.createWizardData(kind); }
    static CTaxData_Form *getWizardData(IndividualTaxData &p, int kind, bool create)
    {
        return p.getWizardData(kind, create);
    }
    static CTaxData_Form *transferWizardData(IndividualTaxData &p, int kind) { return p.transferWizardData(kind); }
    static void refreshWizardData(IndividualTaxData &p) { p.refreshWizardData(); }
    static void splitGivenName(IndividualTaxData &p, CString &first, CString &rest) { p.splitGivenName(first, rest); }
    static int pensionableMonthsTo70(IndividualTaxData &p, int excluded) { return p.pensionableMonthsTo70(excluded); }
    static int pensionableMonthsFrom18(IndividualTaxData &p, int excluded)
    {
        return p.pensionableMonthsFrom18(excluded);
    }
    static int schedule2Counterpart(int province) { return IndividualTaxData::schedule2Counterpart(province); }
    static int schedule11Counterpart(int province) { return IndividualTaxData::schedule11Counterpart(province); }
    static bool isDroppedOnLoad(const IndividualTaxData &p, int type) { return p.isDroppedOnLoad(type); }
};
