// Whether a return may be re-filed or filed electronically at all, and the
// Re-File marking.  Each check appends one text per failed rule.
#include "FilingEligibility.h"

#include "AmountRules.h"
#include "BwMessageHook.h"
#include "FamilyTaxData.h"
#include "PreparerSettings.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace {
const char *const kCannotCreate = "Wrenfold cannot create NETFILE/EFILE for this return file.";
}

int checkRefileAllowed(IndividualTaxData &person, unsigned edition, QList<CString> &messages)
{
    TaxData_T1New *t1 = person.t1Form();
    if (!t1)
        return messages.size();
    if (t1->IsBankrupt() || t1->IsPostBankrupt()) {
        messages.append(CString("Re-File cannot change a return with regard to bankruptcy."));
        return messages.size();
    }
    if (t1->departureDate.get().isValid() || (t1->entryDate.get().isValid() && (edition & 1) == 0))
        messages.append(CString("Re-File is not allowed for tax return of an immigrant or emigrant in the tax year."));
    return messages.size();
}

int checkEfileEligibility(IndividualTaxData &person, unsigned char edition, QList<CString> &messages)
{
    const bool testMode = PreparerSettings::current().MODEDEBUG;
    if (person.province() <= PROV_CODE_LAST_RESIDENT || edition == 2 || !testMode)
        messages.append(CString(kCannotCreate));
    TaxData_T1New *t1 = person.t1Form();
    if (!t1) {
        messages.append(CString(kCannotCreate));
        return messages.size();
    }

    const CString sinText = t1->sin.get();
    if (edition == 2) {
        const QString start = sinText.left(2);
        if (start.compare(QLatin1String("09"), Qt::CaseInsensitive) == 0
            || start.compare(QLatin1String("08"), Qt::CaseInsensitive) == 0)
            messages.append(
                CString("Tax return which has SIN number starting with 09 or 08 is not eligible for Netfile."));
    } else if (edition == 1) {
        if (sinText.startsWith(QLatin1Char('0')))
            messages.append(CString("Tax return which has SIN number starting with '0' is not eligible for EFILE."));
    }

    const int residency = t1->residentStatus;
    if (residency < 0 || residency == 2)
        messages.append(CString(kCannotCreate));
    else if ((residency == 0 || residency == 1) && t1->section116Election == 0)
        messages.append(
            CString("For non-resident returns, only the returns electing under section 116 can be efiled for now."));
    else if (residency == 3 && t1->deemedResidentQuebec != 0)
        messages.append(CString("Online/Paper filing for Deemed Resident of Quebec is not support for now."));

    if (t1->provinceSelfEmployment != 0 && t1->provinceSelfEmployment != t1->getMainTaxProvince())
        messages.append(CString("The tax return is not eligible to use Netfile/Efile, because the self-employment "
                                "province is not the same as the tax province."));

    if (edition == 2) {
        if (t1->IsDeceased())
            messages.append(
                CString("This tax return is not eligible to for NETFILE/EFILE, because the tax payer is deceased."));
        if (t1->IsBankrupt() || t1->IsPostBankrupt())
            messages.append(
                CString("This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy."));
        const int entered = int(isAmountPresent(t1->rc267Deduction)) + int(isAmountPresent(t1->rc268Deduction))
                            + int(isAmountPresent(t1->rc269Deduction));
        if (entered >= 2)
            messages.append(CString("This return is not eligible for Netfile, because there are combination of "
                                    "RC267/RC268/RC269 in tax return."));
    } else if (edition == 1) {
        if (t1->IsBankrupt() && static_cast<quint8>(t1->revokedFiscalElection.get()) != 0)
            messages.append(CString("This tax return is not eligible for EFILE because you chose to revoke the "
                                    "previously filed election to keep a fiscal period that does not end on a Dec. 31 "
                                    "fiscal period."));
        if (t1->IsPostBankrupt())
            messages.append(
                CString("This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy."));
    }

    if (person.hasForm(FORM_T1DD)) {
        if (testMode)
            messageHook()->information(nullptr, QStringLiteral("Wrenfold 2020"),
                                       QStringLiteral("Netfile will skip T1DD form."));
        else
            messages.append(CString("Form T1DD can only be submitted by paper return; or you can change direct "
                                    "deposit information with CRA first by contacting CRA office, then remove form "
                                    "T1DD before creating the NETFILE."));
    }
    if (person.countForms(FORM_T2209) > 3)
        messages.append(
            CString("This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms."));
    if (person.countSfdForms() > 12)
        messages.append(CString("The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                                "self-business and/or work expenses forms."));
    if (residency == 3
        && (person.hasForm(FORM_T2125) || person.hasForm(FORM_T776) || person.hasForm(FORM_T2125_COMMISSION)))
        messages.append(CString(
            "Please file a paper return, since business and/or rental income is/are reported in the tax return."));

    for (ReturnEntry *e : person.forms()) {
        if (!e)
            continue;
        if (e->type == FORM_T1273) {
            messages.append(CString("Wrenfold doesn't support NETFILE or EFILE for tax return with CAIS form T1273."));
        } else if (e->type == FORM_T1163) {
            auto *t1163 = dynamic_cast<TaxData_T1163New *>(e->object);
            if (t1163 && t1163->farmProvince != t1->getMainTaxProvince())
                messages.append(
                    CString("This tax return is not eligible for NETFILE, since the province of main "
                            "farmstead in form T1163 is not same as the province of residence on Dec. 31."));
        }
    }

    // The provincial managers' own check decides nothing here.
    person.provMgr().checkFilingEligibility();
    return messages.size();
}

int setForRefile(IndividualTaxData &person)
{
    TaxData_T1New *t1 = person.t1Form();
    if (!t1)
        return -1;
    auto *kept = dynamic_cast<TaxData_T1KSNew *>(person.getForm(FORM_T1KS_REFILE, 0, true));
    if (!kept)
        return -1;
    auto *summary = dynamic_cast<TaxData_T1KSNew *>(person.getForm(FORM_T1KS, 0, false));
    if (!summary)
        return -1;
    *kept = *summary;
    t1->refileFlag = 1;
    person.recordFilingStatus(FORM_T1, 2, CString());
    return 0;
}

int unsetForRefile(IndividualTaxData &person)
{
    if (TaxData_T1New *t1 = person.t1Form())
        t1->refileFlag = 0;
    return 0;
}

int checkRefileAllowed(FamilyTaxData &family, unsigned edition, QList<CString> &messages)
{
    IndividualTaxData *p = family.currentPerson();
    return p ? checkRefileAllowed(*p, edition, messages) : messages.size();
}

int checkEfileEligibility(FamilyTaxData &family, unsigned char edition, QList<CString> &messages)
{
    IndividualTaxData *p = family.currentPerson();
    return p ? checkEfileEligibility(*p, edition, messages) : messages.size();
}

int setForRefile(FamilyTaxData &family)
{
    IndividualTaxData *p = family.currentPerson();
    return p ? setForRefile(*p) : -1;
}

int unsetForRefile(FamilyTaxData &family)
{
    if (IndividualTaxData *p = family.currentPerson())
        unsetForRefile(*p);
    return 0;
}
