// Stages 5 and 6 of the per-person calculation: balance, filing forms and
// instalments.
#include "IndividualTaxData.h"

int IndividualTaxData::calculateStage5(StageContext &)
{
    return 0;
}

int IndividualTaxData::calculateStage6(StageContext &)
{
    return 0;
}
