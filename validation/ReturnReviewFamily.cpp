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

bool FamilyTaxData::reviewFamily(int mode, bool amended, QWidget *parent)
{
    if (!parent && AppServices::instance())
        parent = AppServices::instance()->mainWindow();
    const QString title = QString::fromLatin1(kReviewTitle);
    auto warn = [&](const char *text) { return bwAskYesNo(parent, title, QStringList{QString::fromLatin1(text)}); };

    const bool coupled = isCoupled();
    if (!coupled && m_pSelf && m_pSelf->hasSharedSlip() && !warn(kSharedSlips))
        return false;

    // Infirm children under 18 and the one-claimant rule of line 30500.
    const int infirmChildren = m_depInfo.GetDepChildrenNumberBetweenAges_Infirm(0, 17, true);
    const bool selfClaims = claimsInfirmChildren(m_pSelf);
    if (coupled) {
        if (selfClaims && claimsInfirmChildren(m_pSpouse) && !warn(kChildrenOnePerson))
            return false;
    } else if (m_pSelf && m_pSelf->t1Form()) {
        const int status = m_pSelf->maritalStatus();
        if (status == 0 || status == 1) {
            if (selfClaims && !warn(kChildrenOnePerson))
                return false;
        } else if (infirmChildren > 0 && !selfClaims && !warn(kCaregiverHint)) {
            return false;
        }
    }

    if (shouldSuggestSchedule6() && !warn(kSchedule6Hint))
        return false;

    IndividualTaxData *shown = currentPerson();
    return shown && shown->reviewReturn(mode, amended, parent);
}
