// The per-person stage calculation: the frame that runs before every stage
// and the dispatch to the stage bodies.
#include "IndividualTaxData.h"

int IndividualTaxData::calculateStage(bool changedIsWizardData, int changedType, int stage,
                                      bool isSpouse)
{
    if (m_nProvince == 15) {
        calculateT1159();
        return 0;
    }
    StageContext ctx;
    ctx.changedIsWizardData = changedIsWizardData;
    ctx.changedType = changedType;
    ctx.isSpouse = isSpouse;
    ctx.t1 = t1Form();
    if (!ctx.t1)
        return 0;
    switch (stage) {
    case 0: return calculateStage0(ctx);
    case 1: return calculateStage1(ctx);
    case 2: return calculateStage2(ctx);
    case 3: return calculateStage3(ctx);
    case 4: return calculateStage4(ctx);
    case 5: return calculateStage5(ctx);
    case 6: return calculateStage6(ctx);
    default: return 0;
    }
}

// Identification and provincial set-up.
int IndividualTaxData::calculateStage0(StageContext &)
{
    return 0;
}

void IndividualTaxData::syncAfterCalculation(bool, IndividualTaxData *)
{
}
