#pragma once
// The choices of the Auto-Fill wizard: every downloaded element, or only the
// checked ones.  Lives for one wizard run; never stored.
#include "CWSBaseData.h"

class DataAFR : public CWSBaseData
{
public:
    DataAFR();
    ~DataAFR() override;

    int adjustData() override;

    bool isSlipTypeSelected(int slipType) const;
    bool isTuitionSelected() const;
    bool isInstalmentSelected() const;
    bool isRRSPLimitSelected() const;
    bool isRRSPContributionSelected() const;
    bool isHBPLLPSelected() const;
};
