// The section 216 return: rental statements carried into the T1159.
#include "IndividualTaxData.h"

void IndividualTaxData::calculateT1159()
{
}
