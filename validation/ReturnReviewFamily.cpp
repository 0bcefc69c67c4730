// The family review: a few questions about the family as a whole, then the
// review confirmations of the person shown.
#include "AmountRules.h"
#include "BwMessageHook.h"
#include "DependantInfoStruct.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReturnReview.h"
#include "AppServices.h"
#include "TaxData_T1New.h"
#include "WorkersBenefitLimits.h"

namespace {
const char kSharedSlips[] =
    "This single return file has shared tax slips or tax forms. Make sure other returns claim the rest of the "
    "shared part.";
const char kChildrenOnePerson[] =
    "As married or common-law, each child eligible for field 30500 can only be claimed by one person.";
const char kCaregiverHint[] =
    "You may be eligible to claim Canada caregiver amount for infirm children under age 18 at field 30500.";
const char kSchedule6Hint[] =
    "You may want to include Schedule 6 to calculate Canada Workers Benefit. Press 'OK' button to skip "
    "Schedule 6.";

// The amount for infirm children at line 30500 is claimed.
bool claimsInfirmChildren(IndividualTaxData *p)
{
    double amount = 0.0;
    return p && p->getAmountValue(VALUE_LINE367, amount);
}
} // namespace

bool reviewFamily(FamilyTaxData &family, int mode, bool amended, QWidget *parent)
{
    if (!parent && AppServices::instance())
        parent = AppServices::instance()->mainWindow();
    const QString title = QString::fromLatin1(kReviewTitle);
    auto warn = [&](const char *text) { return bwAskYesNo(parent, title, QStringList{QString::fromLatin1(text)}); };

    IndividualTaxData *self = family.self();
    const bool coupled = family.isCoupled();
    if (!coupled && self && self->hasSharedSlip() && !warn(kSharedSlips))
        return false;

    // Infirm children under 18 and the one-claimant rule of line 30500.
    const int infirmChildren = family.dependantInfo().GetDepChildrenNumberBetweenAges_Infirm(0, 17, true);
    const bool selfClaims = claimsInfirmChildren(self);
    if (coupled) {
        if (selfClaims && claimsInfirmChildren(family.spouse()) && !warn(kChildrenOnePerson))
            return false;
    } else if (self && self->t1Form()) {
        const int status = self->maritalStatus();
        if (status == 0 || status == 1) {
            if (selfClaims && !warn(kChildrenOnePerson))
                return false;
        } else if (infirmChildren > 0 && !selfClaims && !warn(kCaregiverHint)) {
            return false;
        }
    }

    if (shouldSuggestSchedule6(family) && !warn(kSchedule6Hint))
        return false;

    IndividualTaxData *shown = family.currentPerson();
    return shown && reviewReturn(*shown, mode, amended, parent);
}
