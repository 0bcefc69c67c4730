// Stages 3 and 4 of the per-person calculation: credits and federal tax.
#include "IndividualTaxData.h"

int IndividualTaxData::calculateStage3(StageContext &)
{
    return 0;
}

int IndividualTaxData::calculateStage4(StageContext &)
{
    return 0;
}
