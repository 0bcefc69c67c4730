#include "DataShareAmtDlg.h"

DataShareAmtDlg::DataShareAmtDlg()
    : fld_BankInterest_1_Claimed(0.0, 0), fld_BankInterest_1(0.0, 0), fld_BankInterest_2_Claimed(0.0, 0),
      fld_BankInterest_2(0.0, 0), fld_BankInterest_3(0.0, 0), fld_Donation_1_Claimed(0.0, 0), fld_Donation_1(0.0, 0),
      fld_Donation_2_Claimed(0.0, 0), fld_Donation_2(0.0, 0), fld_Donation_3(0.0, 0), fld_CapGain_1_Claimed(0.0, 0),
      fld_CapGain_1(0.0, 0), fld_CapGain_2_Claimed(0.0, 0), fld_CapGain_2(0.0, 0), fld_CapGain_3(0.0, 0),
      fld_Pension_1_Claimed(0.0, 0), fld_Pension_1(0.0, 0), fld_Pension_2_Claimed(0.0, 0), fld_Pension_2(0.0, 0)
{}
