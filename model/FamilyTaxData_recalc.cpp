// The family driver of the recalculation: two identical passes of the seven
// stages, the partner interleaved stage by stage in a coupled return.
#include "FamilyTaxData.h"

#include "CTaxData_Form.h"

int FamilyTaxData::recalculateFamily(int kindHint, CTaxData_Form *changed)
{
    IndividualTaxData *self = m_pSelf;
    if (!self)
        return 0;
    // A section 216 return is calculated once, by its T1159.
    if (self->province() == 15) {
        self->calculateStage(false, kindHint, 0, false);
        return 0;
    }
    const bool wizard = changed && changed->getKind() == 2;
    const int changedType = changed ? changed->getType() : 0;
    int sum = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (isCoupled()) {
            IndividualTaxData *c = currentPerson() == m_pSpouse ? m_pSpouse : m_pSelf;
            IndividualTaxData *p = c == m_pSelf ? m_pSpouse : m_pSelf;
            for (int stage = 0; stage <= 6; ++stage) {
                sum += c->calculateStage(wizard, changedType, stage, c == m_pSpouse);
                sum += p->calculateStage(false, 0, stage, p == m_pSpouse);
                syncCoupledStage(stage);
            }
            c->syncAfterCalculation(true, p);
            p->syncAfterCalculation(false, c);
        } else {
            for (int stage = 0; stage <= 6; ++stage)
                sum += self->calculateStage(wizard, changedType, stage, false);
            self->syncAfterCalculation(true, nullptr);
        }
    }
    return sum;
}

int FamilyTaxData::syncCoupledStage(int /*stage*/)
{
    // The exchanges come with the stages that produce their values.
    return 0;
}
