// A person's earned income (the deduction limits and the T778 amount of the
// electronic filing read it) and the business income by province, which
// share the statements' net.
#include "IndividualTaxData.h"

#include "CPostCodeInfo.h"
#include "FormMath.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T778New.h"
#include "TaxEnums.h"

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
