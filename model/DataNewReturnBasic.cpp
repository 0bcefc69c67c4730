#include "DataNewReturnBasic.h"

namespace {
// Text fields of a field set: width 50, attribute word 0x10000.
constexpr int kTextWidth = 50;
constexpr quint32 kTextAttr = 0x10000;
} // namespace

DataNewReturnBasic::DataNewReturnBasic()
    : fld_FirstName(0, "", kTextWidth, kTextAttr), fld_LastName(0, "", kTextWidth, kTextAttr),
      fld_sin(0, "", kTextWidth, kTextAttr), fld_dob(0, 0), fld_TaxPronv(0, 0, 0), fld_MaritalStatus(-1, 0),
      fld_FirstNameSpouse(0, "", kTextWidth, kTextAttr), fld_LastNameSpouse(0, "", kTextWidth, kTextAttr),
      fld_Coupled(0, 0), fld_SpouseNonResident(0, 0), fld_sinSpouse(0, "", kTextWidth, kTextAttr), fld_dobSpouse(0, 0),
      fld_TaxPronvSpouse(0, 0, 0), fld_bSch3(0, 0), fld_bSch4(0, 0), fld_bSch6(0, 0), fld_bSch7(0, 0), fld_bSch9(0, 0),
      fld_bSch11(0, 0), fld_bSch15(0, 0), fld_bT776(0, 0), fld_bT2125(0, 0), fld_bT1DD(0, 0)
{}

int DataNewReturnBasic::adjustData()
{
    return 0;
}

bool DataNewReturnBasic::hasSpouse() const
{
    return unsigned(fld_MaritalStatus.get()) < 2u;
}
