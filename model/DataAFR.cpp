#include "DataAFR.h"

// Placeholder until the selection fields land: nothing is selected.
DataAFR::DataAFR() = default;
DataAFR::~DataAFR() = default;

int DataAFR::adjustData()
{
    return 0;
}

bool DataAFR::isSlipTypeSelected(int) const
{
    return false;
}
bool DataAFR::isTuitionSelected() const
{
    return false;
}
bool DataAFR::isInstalmentSelected() const
{
    return false;
}
bool DataAFR::isRRSPLimitSelected() const
{
    return false;
}
bool DataAFR::isRRSPContributionSelected() const
{
    return false;
}
bool DataAFR::isHBPLLPSelected() const
{
    return false;
}
