// The cross-checks of a coupled return: entries that are only right when the
// two spouses' returns agree.  Nothing in the validation command calls them
// yet; they are kept ready for a caller that groups their messages.
//
// Values read (roles decided once):
//   UCCB income L11700; UCCB adjustment added back to net income L21300;
//   spouse's UCCB entered on page 1 spouseUccb; Schedule 5 spouse amount as
//   carried on the T1 L30300; adoption expenses of children 1 to 6
//   adoptionChild1..adoptionChild6; home buyers' amount L31270;
//   Schedule 2 F36000; Schedule 11 field 32700 transferable; Schedule 6
//   basicCwbChoice; T778 higherIncome.
#include "AmountRules.h"
#include "CoupleChecks.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1New.h"
#include "TaxData_T778New.h"
#include "TaxEnums.h"
#include "TaxRules2024.h"

namespace {
bool widowedWithoutChangeBox(const TaxData_T1New &t1)
{
    return t1.maritalStatus == 2 && !t1.IsWidowedInTaxYear();
}

double netIncome(IndividualTaxData &p)
{
    double v = 0.0;
    p.getAmountValue(VALUE_NET_INCOME, v);
    return v;
}

bool claimsLine30500(IndividualTaxData &p)
{
    double v = 0.0;
    return p.getAmountValue(VALUE_LINE367, v) && isAmountPositive(v);
}

double adoption(const TaxData_T1New &t1, int child)
{
    const CFloatField *f[] = {&t1.adoptionChild1, &t1.adoptionChild2, &t1.adoptionChild3,
                              &t1.adoptionChild4, &t1.adoptionChild5, &t1.adoptionChild6};
    return *f[child - 1];
}

template <class T> T *only(IndividualTaxData &p, int type)
{
    return dynamic_cast<T *>(p.getForm(type, 0, false));
}
} // namespace

int validateCouple(IndividualTaxData &person, unsigned char, QList<CString> &messages, IndividualTaxData &other)
{
    TaxData_T1New *a = person.t1Form();
    TaxData_T1New *b = other.t1Form();
    if (!a || !b)
        return messages.size();

    if (widowedWithoutChangeBox(*a) || widowedWithoutChangeBox(*b))
        messages.append(CString("If you are widowed in the tax year, please check the box under marital status to "
                                "indicate marital status changed in the tax year, so spouse related amount can be "
                                "filed."));

    if (a->HasSpouse()) {
        const double u = a->L11700;
        const double na = netIncome(person) - u + a->L21300;
        const double nb = netIncome(other) - b->L11700 + b->L21300;
        if (isAmountPositive(u)) {
            if (isAmountExceeding(na - nb, u))
                messages.append(
                    CString("UCCB must be claimed by your spouse because your spouse has lower net income."));
        } else {
            const double v = a->spouseUccb;
            if (isAmountPositive(v) && isAmountExceeding(nb - na, v))
                messages.append(CString("UCCB must be claimed by you because you have lower net income."));
        }
    }

    if (isAmountPositive(a->L30300) && isAmountPositive(b->L30300))
        messages.append(CString("Both spouses claimed spouse amount in schedule 5, only one should claim it."));

    if (claimsLine30500(person) && claimsLine30500(other))
        messages.append(CString("You and your spouse can NOT claim the amount at field 30500 at the same time."));

    const QString limit = QString::asprintf("$%.2f", TaxRules2024::kAdoptionMaxPerChild);
    for (int k = 1; k <= TaxRules2024::kAdoptionChildren; ++k) {
        if (isAmountExceeding(adoption(*a, k) + adoption(*b, k), TaxRules2024::kAdoptionMaxPerChild))
            messages.append(CString(QString::asprintf(
                "The total of %s in both returns is more than %s.",
                qPrintable(QString::asprintf("field 31300 (adoption) for child %d", k)), qPrintable(limit))));
    }

    // The limit is the couple's total; the message names each spouse's half.
    if (isAmountExceeding(a->L31270 + b->L31270, TaxRules2024::kHomeBuyersCoupleMax))
        messages.append(
            CString("The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000."));

    if (auto *s2 = only<TaxData_Sch2>(person, FORM_SCH2)) {
        if (isAmountPresent(s2->F36000)) {
            auto *s11 = only<TaxData_Sch11>(other, FORM_SCH11);
            if (!s11 || isAmountExceeding(s2->F36000, s11->transferable))
                messages.append(
                    CString("To claim an amount in field 36000 of Schedule 2, there has to be an even larger "
                            "amount in field 32700 of spouse Schedule 11."));
        }
    }

    auto *a6 = only<TaxData_Sch6>(person, FORM_SCH6);
    auto *b6 = only<TaxData_Sch6>(other, FORM_SCH6);
    if (a6 && b6 && a6->basicCwbChoice == 0 && b6->basicCwbChoice == 0)
        messages.append(CString("Only one person between Married or Common-law couple can claim basic CWB benefit in "
                                "schedule 6."));

    auto *a778 = only<TaxData_T778New>(person, FORM_T778);
    auto *b778 = only<TaxData_T778New>(other, FORM_T778);
    if (a778 && b778 && (a778->higherIncome != 0) == (b778->higherIncome != 0))
        messages.append(CString("One tax return should claim it has higher net income in form T778 for child care "
                                "expenses."));

    if ((person.findFormEntry(FORM_T1032, 0, false) != nullptr)
        != (other.findFormEntry(FORM_T1032, 0, false) != nullptr))
        messages.append(CString("Please make sure form T1032 (Election to Split Pension) is presented in both coupled "
                                "returns."));

    person.provMgr().validateCouple(messages, &other.provMgr());
    return messages.size();
}

int crossValidateCouple(FamilyTaxData &family, unsigned char editionCode, QList<CString> &messages, int who)
{
    IndividualTaxData *self = family.self();
    IndividualTaxData *spouse = family.spouse();
    if (!family.isCoupled() || !self || !spouse)
        return 0;
    IndividualTaxData *a = who == 1 ? spouse : self;
    IndividualTaxData *b = who == 1 ? self : spouse;
    return validateCouple(*a, editionCode, messages, *b);
}
