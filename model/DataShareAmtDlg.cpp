#include "DataShareAmtDlg.h"

// The amounts only shown on the page are built with the attribute form,
// the typed ones with the short form.
#define WF_SHOWN_AMOUNT true, 0.0, 0, true, 0, 0, 0x10000

DataShareAmtDlg::DataShareAmtDlg()
    : fld_BankInterest_1_Claimed(WF_SHOWN_AMOUNT), fld_BankInterest_1(0.0, 0),
      fld_BankInterest_2_Claimed(WF_SHOWN_AMOUNT), fld_BankInterest_2(0.0, 0), fld_BankInterest_3(0.0, 0),
      fld_Donation_1_Claimed(WF_SHOWN_AMOUNT), fld_Donation_1(0.0, 0), fld_Donation_2_Claimed(WF_SHOWN_AMOUNT),
      fld_Donation_2(0.0, 0), fld_Donation_3(0.0, 0), fld_CapGain_1_Claimed(WF_SHOWN_AMOUNT), fld_CapGain_1(0.0, 0),
      fld_CapGain_2_Claimed(WF_SHOWN_AMOUNT), fld_CapGain_2(0.0, 0), fld_CapGain_3(0.0, 0),
      fld_Pension_1_Claimed(WF_SHOWN_AMOUNT), fld_Pension_1(WF_SHOWN_AMOUNT), fld_Pension_2_Claimed(WF_SHOWN_AMOUNT),
      fld_Pension_2(WF_SHOWN_AMOUNT)
{
    const struct
    {
        CFloatField *field;
        const char *name;
    } order[] = {
        {&fld_BankInterest_1_Claimed, "fld_BankInterest_1_Claimed"},
        {&fld_BankInterest_1, "fld_BankInterest_1"},
        {&fld_BankInterest_2_Claimed, "fld_BankInterest_2_Claimed"},
        {&fld_BankInterest_2, "fld_BankInterest_2"},
        {&fld_BankInterest_3, "fld_BankInterest_3"},
        {&fld_Donation_1_Claimed, "fld_Donation_1_Claimed"},
        {&fld_Donation_1, "fld_Donation_1"},
        {&fld_Donation_2_Claimed, "fld_Donation_2_Claimed"},
        {&fld_Donation_2, "fld_Donation_2"},
        {&fld_Donation_3, "fld_Donation_3"},
        {&fld_CapGain_1_Claimed, "fld_CapGain_1_Claimed"},
        {&fld_CapGain_1, "fld_CapGain_1"},
        {&fld_CapGain_2_Claimed, "fld_CapGain_2_Claimed"},
        {&fld_CapGain_2, "fld_CapGain_2"},
        {&fld_CapGain_3, "fld_CapGain_3"},
        {&fld_Pension_1_Claimed, "fld_Pension_1_Claimed"},
        {&fld_Pension_1, "fld_Pension_1"},
        {&fld_Pension_2_Claimed, "fld_Pension_2_Claimed"},
        {&fld_Pension_2, "fld_Pension_2"},
    };
    for (const auto &f : order)
        addNamedField(f.field, QString::fromLatin1(f.name));
}

#undef WF_SHOWN_AMOUNT

DataShareAmtDlg::~DataShareAmtDlg() = default;

int DataShareAmtDlg::adjustData()
{
    if (fld_Donation_1 > fld_Donation_1_Claimed)
        fld_Donation_1 = fld_Donation_1_Claimed.get();
    if (fld_Donation_2 > fld_Donation_2_Claimed)
        fld_Donation_2 = fld_Donation_2_Claimed.get();
    return 0;
}
