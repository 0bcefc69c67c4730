#include "DataAFR.h"

#include "TaxEnums.h"

DataAFR::DataAFR()
    : fld_iFillOption(-1, 0), fld_bT4(0, 0), fld_bT4A(0, 0), fld_bT4AOAS(0, 0), fld_bT4AP(0, 0), fld_bT4E(0, 0),
      fld_bT4FHSA(0, 0), fld_bT4RIF(0, 0), fld_bT1204(0, 0), fld_bT3(0, 0), fld_bT5(0, 0), fld_bPRPP(0, 0),
      fld_bRC62(0, 0), fld_bRC210(0, 0), fld_bT5007(0, 0), fld_bT5008(0, 0), fld_bTuition(0, 0), fld_bT2202(0, 0),
      fld_bMBSB(0, 0), fld_bInstalment(0, 0), fld_bRRSPLimit(0, 0), fld_bT4RSP(0, 0), fld_bRRSPContribution(0, 0),
      fld_bHBPLLP(0, 0)
{
    addNamedField(&fld_iFillOption, QStringLiteral("fld_iFillOption"));
    const struct
    {
        CBoolField *field;
        const char *name;
    } boxes[] = {
        {&fld_bT4, "fld_bT4"},
        {&fld_bT4A, "fld_bT4A"},
        {&fld_bT4AOAS, "fld_bT4AOAS"},
        {&fld_bT4AP, "fld_bT4AP"},
        {&fld_bT4E, "fld_bT4E"},
        {&fld_bT4FHSA, "fld_bT4FHSA"},
        {&fld_bT4RIF, "fld_bT4RIF"},
        {&fld_bT1204, "fld_bT1204"},
        {&fld_bT3, "fld_bT3"},
        {&fld_bT5, "fld_bT5"},
        {&fld_bPRPP, "fld_bPRPP"},
        {&fld_bRC62, "fld_bRC62"},
        {&fld_bRC210, "fld_bRC210"},
        {&fld_bT5007, "fld_bT5007"},
        {&fld_bT5008, "fld_bT5008"},
        {&fld_bTuition, "fld_bTuition"},
        {&fld_bT2202, "fld_bT2202"},
        {&fld_bMBSB, "fld_bMBSB"},
        {&fld_bInstalment, "fld_bInstalment"},
        {&fld_bRRSPLimit, "fld_bRRSPLimit"},
        {&fld_bT4RSP, "fld_bT4RSP"},
        {&fld_bRRSPContribution, "fld_bRRSPContribution"},
        {&fld_bHBPLLP, "fld_bHBPLLP"},
    };
    for (const auto &b : boxes)
        addNamedField(b.field, QString::fromLatin1(b.name));
}

// The members go in reverse order of declaration: the boxes last to first,
// then the fill option.
DataAFR::~DataAFR() = default;

int DataAFR::adjustData()
{
    return 0;
}

bool DataAFR::selected(const CBoolField &box) const
{
    return fld_iFillOption.get() == 0 || box.isChecked();
}

bool DataAFR::isSlipTypeSelected(int slipType) const
{
    if (fld_iFillOption.get() == 0)
        return true;
    switch (slipType) {
    case SLIP_T4: return fld_bT4.isChecked();
    case SLIP_T4A: return fld_bT4A.isChecked();
    case SLIP_T4AP: return fld_bT4AP.isChecked();
    case SLIP_T4RSP: return fld_bT4RSP.isChecked();
    case SLIP_T4E: return fld_bT4E.isChecked();
    case SLIP_T4AOAS: return fld_bT4AOAS.isChecked();
    case SLIP_T4RIF: return fld_bT4RIF.isChecked();
    case SLIP_T5: return fld_bT5.isChecked();
    case SLIP_T3: return fld_bT3.isChecked();
    case SLIP_T5007: return fld_bT5007.isChecked();
    case SLIP_RC62: return fld_bRC62.isChecked();
    case SLIP_RC210: return fld_bRC210.isChecked();
    case SLIP_T5008: return fld_bT5008.isChecked();
    case SLIP_MB_SHELTER_ASSIST: return fld_bMBSB.isChecked();
    case SLIP_PRPP: return fld_bPRPP.isChecked();
    case SLIP_T1204: return fld_bT1204.isChecked();
    case SLIP_T2202: return fld_bT2202.isChecked();
    case SLIP_T4FHSA: return fld_bT4FHSA.isChecked();
    default: return false; // no box: only "all elements" selects it
    }
}

bool DataAFR::isTuitionSelected() const
{
    return selected(fld_bTuition);
}

bool DataAFR::isInstalmentSelected() const
{
    return selected(fld_bInstalment);
}

bool DataAFR::isRRSPLimitSelected() const
{
    return selected(fld_bRRSPLimit);
}

bool DataAFR::isRRSPContributionSelected() const
{
    return selected(fld_bRRSPContribution);
}

bool DataAFR::isHBPLLPSelected() const
{
    return selected(fld_bHBPLLP);
}
