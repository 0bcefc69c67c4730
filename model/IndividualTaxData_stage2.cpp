// Stage 2 of the per-person calculation.
#include "IndividualTaxData.h"

int IndividualTaxData::calculateStage2(StageContext &)
{
    return 0;
}
