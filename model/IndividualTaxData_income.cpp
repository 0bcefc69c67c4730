// Income helpers of the stage calculation: the CPP form, the CPP earnings of
// the T4 slips, pension splitting, the foreign-tax deduction, earned income
// and the business income by province.
#include "IndividualTaxData.h"

#include "CPostCodeInfo.h"
#include "FormMath.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T778New.h"
#include "TaxEnums.h"

int IndividualTaxData::ensureCppForm(int kind)
{
    const int code = kind == 1 ? FORM_SCH8 : kind == 2 ? FORM_RC381 : 0;
    if (code == 0 || countForms(code) > 0)
        return 0;
    return findFormEntry(code, 0, true) ? 1 : 0;
}

// Quebec slips without CPP: the earnings that count for the QPP part of the
// RC381, each slip at most the limit.
double IndividualTaxData::cppEarningsQuebecSlips(double limit)
{
    auto *cpt20 = formOf<TaxData_CPT20_New>(FORM_CPT20);
    const bool elected = cpt20 && entered(cpt20->elected2);
    double sum = 0.0;
    for (const ReturnEntry *e : m_slips) {
        auto *t4 = e->type == SLIP_T4 ? dynamic_cast<const TaxData_Slip_T4 *>(e->object) : nullptr;
        if (!t4 || t4->province != PROV_QC)
            continue;
        double a = 0.0;
        if (entered(t4->B16))
            a = 0.0;
        else if (t4->B28 == 0)
            a = t4->B26;
        else if (elected)
            a = t4->B14;
        sum += FormMath::minOf(limit, a);
    }
    return sum;
}

// The pensionable earnings of the slips that paid CPP: every slip outside
// Quebec not exempt, and a Quebec slip with CPP and no QPP.
double IndividualTaxData::cppPensionableEarnings()
{
    double sum = 0.0;
    for (const ReturnEntry *e : m_slips) {
        auto *t4 = e->type == SLIP_T4 ? dynamic_cast<const TaxData_Slip_T4 *>(e->object) : nullptr;
        if (!t4)
            continue;
        if (t4->province != PROV_QC) {
            if (t4->B28 == 0)
                sum += t4->B26;
        } else if (entered(t4->B16) && !entered(t4->B17)) {
            sum += t4->B26;
        }
    }
    return sum;
}

// Foreign non-business tax above 15 % of the income is deducted from income;
// each foreign tax credit form works out its own excess.
void IndividualTaxData::foreignTaxDeduction()
{
    TaxData_T1New *t1 = t1Form();
    if (!t1)
        return;
    t1->foreignTaxDeduction = 0.0;
    for (const ReturnEntry *e : m_forms) {
        auto *f = e->type == FORM_T2209 ? dynamic_cast<TaxData_T2209_2036 *>(e->object) : nullptr;
        if (!f)
            continue;
        f->Adjust15Percent();
        t1->foreignTaxDeduction += f->excess15;
    }
}

namespace {
// A T2125's regular net, whatever its second part.
double statementNet(const CTaxData_Form *f)
{
    if (auto *s = dynamic_cast<const TaxData_T2125_New *>(f))
        return s->netIncome;
    if (auto *s = dynamic_cast<const TaxData_T1163New *>(f))
        return s->farm.netIncome;
    if (auto *s = dynamic_cast<const TaxData_T2042New *>(f))
        return s->farm.netIncome;
    if (auto *s = dynamic_cast<const TaxData_T2121New *>(f))
        return s->netIncome;
    return 0.0;
}

bool isSelfEmploymentStatement(int code)
{
    return code == FORM_T1163 || code == FORM_T2042 || code == FORM_T2121 || code == FORM_T2125
           || code == FORM_T2125_COMMISSION;
}
} // namespace

// Earned income of the child care and other limits: employment, the slip
// amounts that count as earned, partnership income and every positive
// self-employment net.
double IndividualTaxData::earnedIncome()
{
    TaxData_T1New *t1 = t1Form();
    if (!t1)
        return 0.0;
    double sum = t1->L10100 + t1->L10400 + t1->t4ap1 + t1->t4a203;
    if (t1->L12200 >= TaxRules2024::kZero)
        sum += t1->L12200;
    for (const ReturnEntry *e : m_forms) {
        if (!e->object || !isSelfEmploymentStatement(e->type))
            continue;
        const double net = statementNet(e->object);
        if (net >= TaxRules2024::kZero)
            sum += net;
    }
    return sum;
}

// The business income of each province for the T2203: the person's own
// province takes the partnership income, each statement the province of its
// business postal code.
void IndividualTaxData::allocateBusinessIncome()
{
    TaxData_T1New *t1 = t1Form();
    auto *t2203 = formOf<TaxData_T2203>(FORM_T2203);
    if (!t1 || !t2203)
        return;
    t2203->netIncome = t1->L23600 + t1->splitIncome;
    t2203->resetBusiIncFromAllProvs();
    const double partnership = t1->L12200 >= TaxRules2024::kZero ? double(t1->L12200) : 0.0;
    t2203->addBusiInc(m_nProvince, partnership);
    t2203->businessIncome = t1->L13500 + t1->L13700 + t1->L13900 + t1->L14100 + t1->L14300 + partnership;
    const CPostCodeInfo &postCodes = CPostCodeInfo::instance();
    for (const ReturnEntry *e : m_forms) {
        if (!e->object)
            continue;
        CString postCode;
        if (e->type == FORM_T2042) {
            if (auto *s = dynamic_cast<const TaxData_T2042New *>(e->object))
                postCode = s->businessPostalCode.get();
            else
                continue;
        } else if (e->type == FORM_T2121) {
            if (auto *s = dynamic_cast<const TaxData_T2121New *>(e->object))
                postCode = s->businessPostalCode.get();
            else
                continue;
        } else if (e->type == FORM_T2125) {
            if (auto *s = dynamic_cast<const TaxData_T2125_New *>(e->object))
                postCode = s->businessPostalCode.get();
            else
                continue;
        } else {
            continue;
        }
        t2203->addBusiInc(postCodes.ProvFromPostCode(CString(QString(postCode).left(3))), statementNet(e->object));
    }
    t2203->Calculate01();
}

// The T778 amount the electronic filing reports: the earned income beyond
// the lines the return already reports, plus the T778's own amount.
double IndividualTaxData::netfileT778Amount()
{
    TaxData_T1New *t1 = t1Form();
    const TaxData_T778New *t778 = nullptr;
    for (const ReturnEntry *e : m_forms)
        if (e->type == FORM_T778 && (t778 = dynamic_cast<const TaxData_T778New *>(e->object)))
            break;
    if (!t1 || !t778)
        return 0.0;
    const double reported =
        t1->L10100 + t1->L10400 + t1->t4ap1 + t1->t4a203 + t1->L12600 + t1->getSelfEmploymentIncomeWithoutLoss();
    return earnedIncome() - reported + t778->netfileAmount;
}

// Pension splitting on the T1032: the pensioner deducts the split amount at
// line 21000, the transferee reports it at line 11600.
void IndividualTaxData::applyPensionSplit()
{
    TaxData_T1New *t1 = t1Form();
    if (!t1)
        return;
    auto *t1032 = formOf<TaxData_T1032_New>(FORM_T1032);
    if (!t1032 || (t1032->pensioner != 0 && t1032->pensioner != 1)) {
        t1->splitPensionTax = 0.0;
        t1->L11600 = 0.0;
        t1->L21000 = 0.0;
        t1->splitPensionTransfer = 0.0;
        return;
    }
    // The other spouse's identification, ages and address.
    t1032->spouseFirstName = t1->spouseGivenName.get();
    t1032->spouseLastName = t1->spouseFamilyName.get();
    t1032->spouseSin = t1->spouseSin.get();
    t1032->address = t1->GetFullAddressWithoutPostcode(0);
    t1032->telephone = t1->telephone.get();
    t1032->age = t1->GetAge();
    t1032->spouseAge = t1->GetSpouseAge();
    if (!t1->HasSpouse() && !t1->IsWidowedInTaxYear()) {
        t1032->spouseFirstName = CString();
        t1032->spouseLastName = CString();
        t1032->spouseSin = CString();
    }
    if (t1032->pensioner == 0) {
        t1032->eligiblePension = t1->pensionBase.get();
        t1032->taxShare = t1->slipPensionTaxShare.get();
        t1032->CalculateMaxSplitInc();
        t1->splitPensionTax = 0.0;
        t1->L11600 = 0.0;
        t1->L21000 = t1032->splitAmount.get();
    } else {
        t1032->receiverEligible = t1->pensionBase.get();
        t1032->CalculateMaxSplitInc();
        t1->L11600 = t1032->splitAmount.get();
        t1->L21000 = 0.0;
    }
}
