// Operations whose full rules come with the slip totals and the wizard data
// transfer; until then they do the least that keeps their callers sound.
#include "IndividualTaxData.h"

// No wizard amounts are moved yet.
void IndividualTaxData::transferWizardData(int /*kind*/)
{
}
