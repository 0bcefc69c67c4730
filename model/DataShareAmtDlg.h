#pragma once
// The amounts two spouses may share: filled by the return view and by the
// shareable-amounts page, read by the spouse optimiser.  Suffix 1 is self,
// 2 the spouse, 3 the two together.  The claimed and pension amounts are
// only shown on the page; the others are typed there.
#include "CField.h"
#include "CWSBaseData.h"

class DataShareAmtDlg : public CWSBaseData
{
public:
    DataShareAmtDlg();
    ~DataShareAmtDlg() override;
    DataShareAmtDlg(const DataShareAmtDlg &) = delete;
    DataShareAmtDlg &operator=(const DataShareAmtDlg &) = delete;

    // A shareable donation never exceeds what the same spouse claims.
    int adjustData() override;

    CFloatField fld_BankInterest_1_Claimed;
    CFloatField fld_BankInterest_1;
    CFloatField fld_BankInterest_2_Claimed;
    CFloatField fld_BankInterest_2;
    CFloatField fld_BankInterest_3;
    CFloatField fld_Donation_1_Claimed;
    CFloatField fld_Donation_1;
    CFloatField fld_Donation_2_Claimed;
    CFloatField fld_Donation_2;
    CFloatField fld_Donation_3;
    CFloatField fld_CapGain_1_Claimed;
    CFloatField fld_CapGain_1;
    CFloatField fld_CapGain_2_Claimed;
    CFloatField fld_CapGain_2;
    CFloatField fld_CapGain_3;
    CFloatField fld_Pension_1_Claimed;
    CFloatField fld_Pension_1;
    CFloatField fld_Pension_2_Claimed;
    CFloatField fld_Pension_2;
};
