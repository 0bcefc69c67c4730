// Sharing forms and slips between the spouses, and the few values one spouse's
// return copies from the other's on request.  C is the current person, P its
// partner; an entry's link holds the id of the partner copy in the other
// return (0: not shared).  The recalculation makes a partner copy take the
// shared data after a change.
#include "FamilyTaxData.h"

#include "CTaxData_Form.h"
#include "FormPredicates.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T778New.h"
#include "TaxEnums.h"

namespace {

template <class Form> bool setOwner(CTaxData_Form *form, const CString &name, const CString &sin)
{
    auto *f = dynamic_cast<Form *>(form);
    if (!f)
        return false;
    f->ownerName = name;
    f->sin = sin;
    return true;
}

// A partner copy of a self-business statement names its own owner, as a
// statement added to that return would; everything else stays copied.
void nameOwner(CTaxData_Form *form, IndividualTaxData *owner)
{
    const CString name = owner->givenName() + QLatin1Char(' ') + owner->familyName();
    const CString sin = owner->sin();
    if (setOwner<TaxData_T776New>(form, name, sin) || setOwner<TaxData_T2042New>(form, name, sin)
        || setOwner<TaxData_T2121New>(form, name, sin))
        return;
    setOwner<TaxData_T2125_New>(form, name, sin);
}

} // namespace

bool FamilyTaxData::isFormShared(CTaxData_Form *form) const
{
    IndividualTaxData *c = currentPerson();
    return c && isCoupled() && c->formLink(form) > 0;
}

bool FamilyTaxData::isSlipShared(CTaxData_Form *slip) const
{
    IndividualTaxData *c = currentPerson();
    return c && isCoupled() && c->slipLink(slip) > 0;
}

void FamilyTaxData::shareForm(CTaxData_Form *form, int partnerId)
{
    IndividualTaxData *c = currentPerson();
    IndividualTaxData *p = partnerPerson();
    if (!form || !c || !p)
        return;
    const int type = form->getType();
    if (!IsFormSharable(type))
        return;
    const int d = c->formEntryId(form);
    if (d <= 0)
        return;

    int a = 0;
    if (IsSFDForm(type) && partnerId == 0) {
        // Each share gives P a copy of its own; C points to the newest.
        a = p->newEntryId();
        ReturnEntry *copy = p->insertForm(type, a, true, d, true);
        if (!copy || !copy->object)
            return;
        copy->object->copyFrom(*form);
        nameOwner(copy->object, p);
    } else {
        // Paired by type: P's only form of the type, made when P has none.
        // With several none is found and C's form stays unlinked.
        ReturnEntry *pe = p->findFormEntry(type, 0, true);
        if (pe)
            pe->linkId = d;
        if (IsSFDForm(type))
            a = partnerId;
        else
            a = pe ? pe->id : 0;
    }
    c->setFormLink(form, a);
}

void FamilyTaxData::shareSlip(CTaxData_Form *slip, int partnerId)
{
    IndividualTaxData *c = currentPerson();
    IndividualTaxData *p = partnerPerson();
    if (!slip || !c || !p)
        return;
    const int type = slip->getType();
    if (!IsSlipSharable(type))
        return;
    const int e = c->slipEntryId(slip);
    if (e <= 0)
        return;

    int a = partnerId;
    if (partnerId == 0) {
        a = p->newEntryId();
        ReturnEntry *copy = p->insertSlip(type, a, e);
        if (!copy || !copy->object)
            return;
        copy->object->copyFrom(*slip);
    } else {
        CTaxData_Form *ps = p->findSlip(type, partnerId, false);
        if (!ps)
            return;
        p->setSlipLink(ps, e);
    }
    c->setSlipLink(slip, a);
}

bool FamilyTaxData::unshareForm(CTaxData_Form *form)
{
    IndividualTaxData *c = currentPerson();
    if (!form || !c)
        return false;
    const int type = form->getType();
    const int d = c->formEntryId(form);
    const int link = c->formLink(form);

    if (IndividualTaxData *p = partnerPerson()) {
        // The partner copy is found by the pair's ids, so that P's own forms
        // of the type and the copy can be told apart.
        bool unlinked = false;
        for (ReturnEntry *pe : p->forms()) {
            if (pe->type != type)
                continue;
            if ((link > 0 && pe->id == link) || (d > 0 && pe->linkId == d)) {
                pe->linkId = 0;
                unlinked = true;
            }
        }
        // A single-instance form whose copy is gone is paired by type again
        // (made empty when C is still linked).  A missing statement of a
        // multiple-instance type is not made: it would be a new record of P.
        if (!unlinked && !IsMultipleForm(type))
            if (ReturnEntry *pe = p->findFormEntry(type, 0, link != 0))
                pe->linkId = 0;
    }
    return c->setFormLink(form, 0);
}

bool FamilyTaxData::unshareSlip(CTaxData_Form *slip)
{
    IndividualTaxData *c = currentPerson();
    if (!slip || !c)
        return false;
    const int link = c->slipLink(slip);
    IndividualTaxData *p = partnerPerson();
    if (p && link > 0)
        if (CTaxData_Form *ps = p->findSlip(slip->getType(), link, false))
            p->setSlipLink(ps, 0);
    return c->setSlipLink(slip, 0);
}

bool FamilyTaxData::syncMailingAddress()
{
    IndividualTaxData *c = currentPerson();
    IndividualTaxData *p = partnerPerson();
    if (!c || !p || !isCoupled())
        return false;
    TaxData_T1New *ct1 = c->t1Form();
    TaxData_T1New *pt1 = p->t1Form();
    if (!ct1 || !pt1)
        return false;
    pt1->SyncWithSpouseMailingAddr(*ct1);
    return true;
}

int FamilyTaxData::applyPreparerInfo()
{
    if (IndividualTaxData *c = currentPerson())
        c->applyPreparerInfo();
    if (IndividualTaxData *p = partnerPerson())
        p->applyPreparerInfo();
    return 0;
}

int FamilyTaxData::syncChildCareForms()
{
    if (!isCoupled())
        return 0;
    IndividualTaxData *c = currentPerson();
    IndividualTaxData *p = partnerPerson();
    auto *c778 = c ? dynamic_cast<TaxData_T778New *>(c->getForm(FORM_T778)) : nullptr;
    auto *p778 = p ? dynamic_cast<TaxData_T778New *>(p->getForm(FORM_T778)) : nullptr;
    if (!c778 || !p778)
        return 1;
    p778->SyncWithSpouseT778(*c778);
    return 0;
}
