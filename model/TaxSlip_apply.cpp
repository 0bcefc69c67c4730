// Writing a downloaded slip into a new slip form of its kind (the Auto-Fill
// import).  A form of another class, or none, is left untouched; a box the
// slip lacks writes 0.
#include <tinyxml.h>

#include "BwUtils.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5007.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxSlipKinds.h"

namespace {

double amountOf(const std::string &text)
{
    return myStringToDouble(text.c_str());
}

double amountOf(const SlipBoxTexts &boxes, const char *box)
{
    const auto it = boxes.find(box);
    return it == boxes.end() ? 0.0 : amountOf(it->second);
}

CString textOf(const std::string &text)
{
    return CString(text);
}

// A box-24 or box-26 amount below this counts as not given: the form keeps
// its own amount and flag.
constexpr double kGivenAmount = 0.009;

} // namespace

// The box list of each kind: the form's field named B<box> takes the box's
// amount.  Written in the listed order.
#define WF_BOX(f, box) f->B##box = boxAmount(#box)

int TaxSlipT4::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4 *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(employerName);
    f->province = getProvince(province.c_str());
    WF_BOX(f, 14);
    WF_BOX(f, 16);
    WF_BOX(f, 16A);
    WF_BOX(f, 17);
    WF_BOX(f, 17A);
    WF_BOX(f, 18);
    WF_BOX(f, 20);
    WF_BOX(f, 22);
    const double b24 = boxAmount("24");
    if (b24 >= kGivenAmount) {
        f->B24 = b24;
        f->B24Flag = 1;
    }
    const double b26 = boxAmount("26");
    if (b26 >= kGivenAmount) {
        f->B26 = b26;
        f->B26Flag = 1;
    }
    f->cppQppExempt = amountOf(cppQppExemptCode) > 0.9 ? 1 : 0;
    f->eiExempt = amountOf(eiExemptCode) > 0.9 ? 1 : 0;
    WF_BOX(f, 30);
    WF_BOX(f, 42);
    WF_BOX(f, 44);
    WF_BOX(f, 46);
    WF_BOX(f, 52);
    WF_BOX(f, 55);
    WF_BOX(f, 66);
    WF_BOX(f, 67);
    WF_BOX(f, 71);
    WF_BOX(f, 87);
    WF_BOX(f, 90);
    WF_BOX(f, 91);
    WF_BOX(f, 92);
    return 0;
}

int TaxSlipT4A::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4A *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_BOX(f, 16);
    WF_BOX(f, 18);
    WF_BOX(f, 20);
    WF_BOX(f, 22);
    WF_BOX(f, 24);
    WF_BOX(f, 28);
    WF_BOX(f, 30);
    WF_BOX(f, 32);
    WF_BOX(f, 34);
    WF_BOX(f, 37);
    WF_BOX(f, 40);
    WF_BOX(f, 42);
    WF_BOX(f, 46);
    WF_BOX(f, 48);
    WF_BOX(f, 104);
    WF_BOX(f, 105);
    WF_BOX(f, 106);
    WF_BOX(f, 107);
    WF_BOX(f, 109);
    WF_BOX(f, 118);
    WF_BOX(f, 119);
    WF_BOX(f, 124);
    WF_BOX(f, 125);
    WF_BOX(f, 127);
    WF_BOX(f, 128);
    WF_BOX(f, 131);
    WF_BOX(f, 135);
    WF_BOX(f, 196);
    WF_BOX(f, 197);
    WF_BOX(f, 198);
    WF_BOX(f, 199);
    WF_BOX(f, 200);
    WF_BOX(f, 201);
    WF_BOX(f, 202);
    WF_BOX(f, 203);
    WF_BOX(f, 204);
    WF_BOX(f, 210);
    WF_BOX(f, 211);
    return 0;
}

int TaxSlipT4E::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4E *>(form);
    if (!f)
        return 0;
    WF_BOX(f, 7);
    WF_BOX(f, 14);
    WF_BOX(f, 15);
    WF_BOX(f, 17);
    WF_BOX(f, 18);
    WF_BOX(f, 20);
    WF_BOX(f, 21);
    WF_BOX(f, 22);
    WF_BOX(f, 23);
    WF_BOX(f, 30);
    WF_BOX(f, 33);
    WF_BOX(f, 37);
    return 0;
}

int TaxSlipRC62::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_RC62 *>(form);
    if (!f)
        return 0;
    WF_BOX(f, 10);
    WF_BOX(f, 12);
    return 0;
}

int TaxSlipT5::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T5 *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_BOX(f, 10);
    WF_BOX(f, 11);
    WF_BOX(f, 12);
    WF_BOX(f, 13);
    WF_BOX(f, 14);
    WF_BOX(f, 15);
    WF_BOX(f, 16);
    WF_BOX(f, 17);
    WF_BOX(f, 18);
    WF_BOX(f, 24);
    WF_BOX(f, 25);
    WF_BOX(f, 26);
    WF_BOX(f, 34);
    f->calculate();
    return 0;
}

int TaxSlipT3::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T3 *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(trustName);
    WF_BOX(f, 21);
    WF_BOX(f, 23);
    WF_BOX(f, 25);
    WF_BOX(f, 26);
    WF_BOX(f, 30);
    WF_BOX(f, 32);
    WF_BOX(f, 34);
    WF_BOX(f, 39);
    WF_BOX(f, 49);
    WF_BOX(f, 50);
    WF_BOX(f, 51);
    WF_BOX(f, 52);
    WF_BOX(f, 53);
    WF_BOX(f, 54);
    WF_BOX(f, 55);
    WF_BOX(f, 56);
    WF_BOX(f, 57);
    WF_BOX(f, 58);
    WF_BOX(f, 59);
    f->calculate();
    return 0;
}

int TaxSlipT4AOAS::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<CSlipData_T4AOAS *>(form);
    if (!f)
        return 0;
    WF_BOX(f, 18);
    WF_BOX(f, 19);
    WF_BOX(f, 20);
    WF_BOX(f, 21);
    WF_BOX(f, 22);
    WF_BOX(f, 23);
    return 0;
}

int TaxSlipT4RSP::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4RSP *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_BOX(f, 16);
    WF_BOX(f, 18);
    WF_BOX(f, 20);
    WF_BOX(f, 22);
    // No element of the downloaded slip says whether the plan is a spouse's:
    // the flag is always written as not set.
    f->spousalIndicator = 0;
    WF_BOX(f, 25);
    WF_BOX(f, 26);
    WF_BOX(f, 27);
    WF_BOX(f, 28);
    WF_BOX(f, 30);
    WF_BOX(f, 34);
    WF_BOX(f, 37);
    f->calculate();
    return 0;
}

int TaxSlipT5013::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T5013 *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_BOX(f, 5);
    return 0;
}

int TaxSlipT4RIF::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4RIF *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_BOX(f, 16);
    WF_BOX(f, 18);
    WF_BOX(f, 20);
    WF_BOX(f, 22);
    WF_BOX(f, 24);
    WF_BOX(f, 28);
    WF_BOX(f, 37);
    f->calculate();
    return 0;
}

int TaxSlipRC210::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_RC210 *>(form);
    if (!f)
        return 0;
    WF_BOX(f, 10);
    WF_BOX(f, 11);
    return 0;
}

int TaxSlipT4FHSA::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4FHSA *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_BOX(f, 18);
    WF_BOX(f, 20);
    WF_BOX(f, 22);
    WF_BOX(f, 24);
    WF_BOX(f, 26);
    WF_BOX(f, 28);
    WF_BOX(f, 30);
    WF_BOX(f, 32);
    WF_BOX(f, 34);
    WF_BOX(f, 36);
    WF_BOX(f, 38);
    return 0;
}

#undef WF_BOX
// The kinds that keep their boxes apart from boxValues.
#define WF_OWN_BOX(f, box) f->B##box = amountOf(boxes, #box)

int TaxSlipT4AP::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T4AP *>(form);
    if (!f)
        return 0;
    WF_OWN_BOX(f, 14);
    WF_OWN_BOX(f, 15);
    WF_OWN_BOX(f, 16);
    WF_OWN_BOX(f, 17);
    WF_OWN_BOX(f, 18);
    WF_OWN_BOX(f, 19);
    WF_OWN_BOX(f, 20);
    WF_OWN_BOX(f, 21);
    WF_OWN_BOX(f, 22);
    WF_OWN_BOX(f, 23);
    return 0;
}

int TaxSlipT5007::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<CSlipData_T5007 *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    WF_OWN_BOX(f, 10);
    WF_OWN_BOX(f, 11);
    return 0;
}

int TaxSlipT1204::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T1204 *>(form);
    if (!f)
        return 0;
    WF_OWN_BOX(f, 82);
    WF_OWN_BOX(f, 84);
    return 0;
}
#undef WF_OWN_BOX

int TaxSlipMBRentalAssistSlip::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_MBShelterAssist *>(form);
    if (!f)
        return 0;
    f->payerName = textOf(payerName);
    f->benefitAmount = amountOf(benefitAmount);
    return 0;
}

int TaxSlipPRPP::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_PRPP *>(form);
    if (!f)
        return 0;
    f->contractNumber = textOf(contractNumber);
    f->versionDescription = textOf(versionDescription);
    f->employeeCurrentYear = amountOf(employeeCurrentYear);
    f->employeePriorYear = amountOf(employeePriorYear);
    f->employerContributions = amountOf(employerContributions);
    f->employeeExemptCurrentYear = amountOf(employeeExemptCurrentYear);
    f->employeeExemptPriorYear = amountOf(employeeExemptPriorYear);
    return 0;
}

int TaxSlipT2202::applyToForm(CTaxData_Form *form)
{
    auto *f = dynamic_cast<TaxData_Slip_T2202 *>(form);
    if (!f)
        return 0;
    f->B10 = boxString("10");
    f->B11 = boxString("11");
    f->B12 = boxString("12");
    f->B13 = boxString("13");
    f->B14 = boxString("14");
    f->B15 = boxString("15");
    struct Row
    {
        CStringField &from, &to;
        CFloatField &partTime, &fullTime, &fees;
    };
    Row rows[kMaxSessions] = {
        {f->fromPeriod1, f->toPeriod1, f->partTimeMonths1, f->fullTimeMonths1, f->eligibleFees1},
        {f->fromPeriod2, f->toPeriod2, f->partTimeMonths2, f->fullTimeMonths2, f->eligibleFees2},
        {f->fromPeriod3, f->toPeriod3, f->partTimeMonths3, f->fullTimeMonths3, f->eligibleFees3},
        {f->fromPeriod4, f->toPeriod4, f->partTimeMonths4, f->fullTimeMonths4, f->eligibleFees4},
    };
    for (int k = 0; k < sessionCount && k < kMaxSessions; ++k) {
        rows[k].from = textOf(sessions[k].fromPeriod);
        rows[k].to = textOf(sessions[k].toPeriod);
        rows[k].partTime = amountOf(sessions[k].partTimeMonths);
        rows[k].fullTime = amountOf(sessions[k].fullTimeMonths);
        rows[k].fees = amountOf(sessions[k].eligibleFees);
    }
    return 0;
}

// T5008 slips and RRSP receipts fill no slip form of their own.
int TaxSlipT5008::applyToForm(CTaxData_Form *)
{
    return 0;
}

int TaxSlipRRSPReceipt::applyToForm(CTaxData_Form *)
{
    return 0;
}
