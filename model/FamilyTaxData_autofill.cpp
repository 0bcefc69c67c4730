#include "DataAFR.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TDDTaxDataOnePerson.h"

int FamilyTaxData::applyAutoFill(const TDDTaxDataOnePerson &download, const DataAFR &choices)
{
    if (IndividualTaxData *person = currentPerson())
        person->applyAutoFill(download, choices);
    recalculateFamily(-1, nullptr);
    return 0;
}
