#pragma once
// The choices of the Auto-Fill wizard: every downloaded element, or only the
// checked ones.  Lives for one wizard run; never stored.
#include "CField.h"
#include "CWSBaseData.h"

class DataAFR : public CWSBaseData
{
public:
    DataAFR();
    ~DataAFR() override;
    DataAFR(const DataAFR &) = delete;
    DataAFR &operator=(const DataAFR &) = delete;

    int adjustData() override;

    // Fill option 0 answers true to every test (also for slip codes without
    // a box); any other value reads the box the test names.
    bool isSlipTypeSelected(int slipType) const;
    bool isTuitionSelected() const;
    bool isInstalmentSelected() const;
    bool isRRSPLimitSelected() const;
    bool isRRSPContributionSelected() const;
    bool isHBPLLPSelected() const;

    // In registration order; the option page's widgets carry these names.
    CIntField fld_iFillOption; // 0 all elements, 1 only the checked ones, -1 no choice
    CBoolField fld_bT4;
    CBoolField fld_bT4A;
    CBoolField fld_bT4AOAS;
    CBoolField fld_bT4AP;
    CBoolField fld_bT4E;
    CBoolField fld_bT4FHSA;
    CBoolField fld_bT4RIF;
    CBoolField fld_bT1204;
    CBoolField fld_bT3;
    CBoolField fld_bT5;
    CBoolField fld_bPRPP;
    CBoolField fld_bRC62;
    CBoolField fld_bRC210;
    CBoolField fld_bT5007;
    CBoolField fld_bT5008;
    CBoolField fld_bTuition;
    CBoolField fld_bT2202;
    CBoolField fld_bMBSB;
    CBoolField fld_bInstalment;
    CBoolField fld_bRRSPLimit;
    CBoolField fld_bT4RSP;
    CBoolField fld_bRRSPContribution;
    CBoolField fld_bHBPLLP;

private:
    bool selected(const CBoolField &box) const;
};
