// A person's validation: the own checks of every slip and form, then the
// return-level rules, each finding collected as a message of a group.
#include "AmountsReadAsZero.h"
#include "FamilyTaxData.h"
#include "FormPredicates.h"
#include "IndividualTaxData.h"
#include "ReturnRules.h"
#include "ReturnValidation.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"
#include "TaxRules2024.h"
#include "ValidationMsgGroup.h"

namespace {

// Runs one object's own check into a new group; the group is kept when the
// check reports errors, whatever the number of its messages.
void checkObject(unsigned char editionCode, int kind, const ReturnEntry &entry, ValidationMsgList &groups)
{
    if (!entry.object)
        return;
    auto *group = new ValidationMsgGroup;
    if (entry.object->validate(editionCode, group->messages) != 0) {
        group->kind = kind;
        group->type = entry.type;
        groups.append(group);
    } else {
        delete group;
    }
}

} // namespace

bool isPreBankruptReturn(const TaxData_T1New &t1)
{
    return t1.IsBankrupt() && !t1.IsPostBankrupt();
}

bool ReturnRuleContext::isPreBankrupt() const
{
    return isPreBankruptReturn(t1);
}

bool ReturnRuleContext::isNewImmigrant() const
{
    return t1.IsImmigrant() && t1.entryDate.get() != QDate(kTaxYear, 1, 1);
}

int validateReturn(IndividualTaxData &person, unsigned char editionCode, QList<ValidationMsgGroup *> &groups)
{
    if (person.province() == PROV_SEC216)
        return 0;
    TaxData_T1New *t1 = person.t1Form();
    const bool bankrupt = t1 && isPreBankruptReturn(*t1);

    for (const ReturnEntry *slip : person.slips())
        checkObject(editionCode, VALMSG_SLIP, *slip, groups);
    for (const ReturnEntry *form : person.forms()) {
        // A bankrupt return files no financial statements, but the
        // principal-residence designations still count.
        if (bankrupt && IsSFDForm(form->type) && form->type != FORM_T2091 && form->type != FORM_T2091_WS)
            continue;
        checkObject(editionCode, VALMSG_FORM, *form, groups);
    }
    checkAmountsReadAsZero(person, groups);

    SlipTotals totals;
    if (!person.slips().isEmpty()) {
        SlipFormSet calledFor;
        person.accumulateSlipTotals(totals, calledFor);
    }

    // The rules compare T1 entries; a return without a T1 has only its
    // slip and form groups.
    if (!t1)
        return groups.size();

    auto *group = new ValidationMsgGroup;
    group->kind = VALMSG_RETURN;
    group->type = 0;
    ReturnRuleContext ctx{person, *t1, *group, editionCode, totals, 0, 0};
    ctx.t2091Count = person.countFormsOfType(FORM_T2091) + person.countFormsOfType(FORM_T2091_WS);
    ctx.businessT2125Count = person.countFormsOfType(FORM_T2125);

    runSlipAndSettingRules(ctx);
    runCreditRules(ctx);
    runCapitalGainRules(ctx);
    runBenefitRules(ctx);
    runFormRules(ctx);

    if (group->messages.isEmpty())
        delete group;
    else
        groups.append(group);
    return groups.size();
}

int validatePerson(FamilyTaxData &family, unsigned char editionCode, QList<ValidationMsgGroup *> &groups,
                   CString &nameOut, int who, unsigned char /*flag*/)
{
    if (who == 1 && !family.isCoupled())
        return 0;
    IndividualTaxData *person = who == 1 ? family.spouse() : family.self();
    person->getStringValue(VALUE_FULL_NAME, nameOut);
    validateReturn(*person, editionCode, groups);
    return groups.size();
}
