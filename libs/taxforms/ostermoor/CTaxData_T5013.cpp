#include "CTaxData_T5013.h"
#include "FormMath.h"
#include "NetfileValues.h"

CTaxData_T5013::CTaxData_T5013(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// Sections are summed by kind (0 rental, 1 business, 2 professional, 3 farming, 4 commission, 5 fishing).
void CTaxData_T5013::Calculate01()
{
    rentalGross = rentalNet = businessGross = businessNet = professionalGross = professionalNet = 0.0;
    commissionGross = commissionNet = farmingGross = farmingNet = fishingGross = fishingNet = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double g = sectionGross(i), n = sectionNet(i);
        switch (sectionKind(i)) {
        case 0:
            rentalGross += g;
            rentalNet += n;
            break;
        case 1:
            businessGross += g;
            businessNet += n;
            break;
        case 2:
            professionalGross += g;
            professionalNet += n;
            break;
        case 3:
            farmingGross += g;
            farmingNet += n;
            break;
        case 4:
            commissionGross += g;
            commissionNet += n;
            break;
        case 5:
            fishingGross += g;
            fishingNet += n;
            break;
        default: break;
        }
    }
}

int CTaxData_T5013::HaveRentalIncome() const
{
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) == 0)
            return 1;
    return 0;
}

int CTaxData_T5013::HaveBusinessIncome() const
{
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) == 1)
            return 1;
    return 0;
}

int CTaxData_T5013::HaveProfessionalIncome() const
{
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) == 2)
            return 1;
    return 0;
}

int CTaxData_T5013::HaveFarmIncome() const
{
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) == 3)
            return 1;
    return 0;
}

int CTaxData_T5013::HaveCommissionIncome() const
{
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) == 4)
            return 1;
    return 0;
}

int CTaxData_T5013::HaveFishIncome() const
{
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) == 5)
            return 1;
    return 0;
}

double CTaxData_T5013::GetTotalNonLossNetIncome() const
{
    double total = 0.0;
    for (int i = 0; i < 4; ++i)
        if (sectionKind(i) != -1 && sectionNet(i) >= TaxRules2024::kZero)
            total += sectionNet(i);
    return total;
}

int CTaxData_T5013::sectionKind(int index) const
{
    switch (index) {
    case 0: return kind1;
    case 1: return kind2;
    case 2: return kind3;
    case 3: return kind4;
    default: return -1;
    }
}

double CTaxData_T5013::sectionGross(int index) const
{
    switch (index) {
    case 0: return gross1;
    case 1: return gross2;
    case 2: return gross3;
    case 3: return gross4;
    default: return 0.0;
    }
}

double CTaxData_T5013::sectionNet(int index) const
{
    switch (index) {
    case 0: return net1;
    case 1: return net2;
    case 2: return net3;
    case 3: return net4;
    default: return 0.0;
    }
}

// Business, professional, commission, farming and fishing sections carry financial data.
bool CTaxData_T5013::IsThisSFD(int index) const
{
    const int k = sectionKind(index);
    return k >= 1 && k <= 5;
}

int CTaxData_T5013::GetCountOfSFDForms(bool) const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (IsThisSFD(i))
            ++n;
    return n;
}

const char *CTaxData_T5013::barcodeStatementCode(int kind)
{
    // Each section kind's barcode takes the statement code of the statement
    // that reports that kind on its own: rental the rental statement's,
    // business and commission the business statement's, professional its
    // professional code, farming the farming statement's, fishing the
    // fishing statement's.  Unused sections (-1) and any other value have
    // no barcode.
    static const struct
    {
        int kind;
        const char *code;
    } kTable[] = {{0, "01"}, {1, "02"}, {2, "03"}, {3, "05"}, {4, "02"}, {5, "04"}};
    for (const auto &row : kTable)
        if (row.kind == kind)
            return row.code;
    return nullptr;
}

const PartnershipActivityIdentity *CTaxData_T5013::activityIdentity(int activity) const
{
    switch (activity) {
    case 1: return &activity1;
    case 2: return &activity2;
    case 3: return &activity3;
    case 4: return &activity4;
    default: return nullptr;
    }
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    // Exactly the activities the barcode builder writes, rental included.
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (barcodeStatementCode(sectionKind(i)))
            ++n;
    return n;
}

namespace {
// Financial-data codes of a part's gross revenue and net income: farming has
// its own pair, every other kind the general one.
constexpr int kGrossCode = 8299;
constexpr int kNetCode = 9369;
constexpr int kFarmGrossCode = 9659;
constexpr int kFarmNetCode = 9899;
} // namespace

void CTaxData_T5013::writePartRecords(int index, NetfileGenObjParamStru &param) const
{
    const bool farming = sectionKind(index) == 3;
    NETFILE_DOLLAR_VALUE_Func(farming ? kFarmGrossCode : kGrossCode, sectionGross(index), param);
    NETFILE_DOLLAR_VALUE_Func(farming ? kFarmNetCode : kNetCode, sectionNet(index), param);
}

int CTaxData_T5013::ConvertToNetfile(unsigned char, int index, NetfileGenObjParamStru &param)
{
    if (!IsThisSFD(index))
        return -1;
    writePartRecords(index, param);
    return 0;
}

int CTaxData_T5013::WriteFreeData(unsigned char, int activity, NetfileGenObjParamStru &param)
{
    if (activity < 1 || activity > 4)
        return -1;
    writePartRecords(activity - 1, param);
    return 0;
}

int CTaxData_T5013::calculateForm()
{
    Calculate01();
    return 0;
}
