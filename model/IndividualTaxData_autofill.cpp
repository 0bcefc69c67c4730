#include "DataAFR.h"
#include "IndividualTaxData.h"
#include "TDDTaxDataOnePerson.h"

// Placeholder until the import lands: imports nothing.
int IndividualTaxData::applyAutoFill(const TDDTaxDataOnePerson &, const DataAFR &)
{
    return 0;
}
