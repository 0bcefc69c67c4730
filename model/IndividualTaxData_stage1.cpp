// Stage 1 of the per-person calculation.
#include "IndividualTaxData.h"

int IndividualTaxData::calculateStage1(StageContext &)
{
    return 0;
}
