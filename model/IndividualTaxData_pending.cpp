// Operations whose full rules come with the slip totals and the wizard data
// transfer; until then they do the least that keeps their callers sound.
#include "IndividualTaxData.h"

// No slip totals yet: the slips call for no form.
bool IndividualTaxData::slipTotalsCallFor(int /*type*/)
{
    return false;
}

// No wizard amounts are moved yet.
void IndividualTaxData::transferWizardData(int /*kind*/)
{
}

// Stand-ins until the recalculation frame and the income stages land.
double IndividualTaxData::selfEmploymentNetIncome()
{
    return 0.0;
}

void IndividualTaxData::refreshWizardData(bool /*isSpouse*/)
{
}
