#include "DependantInfoStruct.h"
#include "Edition.h"

#include <cmath>
#include <cstring>

namespace {
constexpr quint32 kMagic = 0x44455031; // "DEP1"

// Reads a name written as a byte array; refuses one that cannot fit.
bool readName(MyDataStream &ar, char (&field)[DependantRecord::kNameSize])
{
    QByteArray b;
    ar >> b;
    if (!ar.ok() || b.size() >= DependantRecord::kNameSize || b.contains('\0'))
        return false;
    std::memset(field, 0, sizeof field);
    std::memcpy(field, b.constData(), size_t(b.size()));
    return true;
}
} // namespace

// ---- DependantRecord -------------------------------------------------------

void DependantRecord::setName(char (&field)[kNameSize], const QString &text)
{
    QByteArray b = text.toUtf8();
    int n = qMin(b.size(), kNameSize - 1);
    // Do not split a multi-byte character: back up over continuation bytes.
    if (n < b.size())
        while (n > 0 && (uchar(b[n]) & 0xC0) == 0x80)
            --n;
    // An embedded NUL would end the text early anyway.
    const int nul = b.left(n).indexOf('\0');
    if (nul >= 0)
        n = nul;
    std::memset(field, 0, sizeof field);
    std::memcpy(field, b.constData(), size_t(n));
}

QString DependantRecord::name(const char (&field)[kNameSize])
{
    return QString::fromUtf8(field, int(qstrnlen(field, kNameSize)));
}

int DependantRecord::ageInYear(int taxYear) const
{
    return birthDate.isValid() ? taxYear - birthDate.year() : -1;
}

static bool sameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool DependantRecord::operator==(const DependantRecord &o) const
{
    // Doubles compare exactly (a copy reproduces the value), NaN equal to NaN
    // so that a record always equals its copy.
    return std::strncmp(firstName, o.firstName, kNameSize) == 0
           && std::strncmp(secondName, o.secondName, kNameSize) == 0 && birthDate == o.birthDate && code == o.code
           && sameDouble(amount, o.amount) && flag == o.flag && text == o.text && text2 == o.text2
           && sameDouble(count, o.count);
}

// ---- DependantInfoStruct ---------------------------------------------------

void DependantInfoStruct::AllocData(int n)
{
    m_records.resize(qBound(0, n, kMaxRecords));
}

bool DependantInfoStruct::serilize(int version, MyDataStream &ar)
{
    Q_UNUSED(version)
    if (ar.IsStoring()) {
        ar << kMagic << quint32(m_records.size());
        for (const DependantRecord &r : m_records) {
            ar << QByteArray(r.firstName, int(qstrnlen(r.firstName, DependantRecord::kNameSize)))
               << QByteArray(r.secondName, int(qstrnlen(r.secondName, DependantRecord::kNameSize))) << r.birthDate
               << r.code << r.amount << r.flag << r.text << r.text2 << r.count;
        }
        return ar.ok();
    }

    m_records.clear();
    auto fail = [&ar] {
        if (ar.ok())
            ar.setStatus(QDataStream::ReadCorruptData);
        return false;
    };
    quint32 magic = 0, count = 0;
    ar >> magic >> count;
    if (!ar.ok() || magic != kMagic || count > quint32(kMaxRecords))
        return fail();
    QVector<DependantRecord> records(static_cast<int>(count));
    for (DependantRecord &r : records) {
        if (!readName(ar, r.firstName) || !readName(ar, r.secondName))
            return fail();
        ar >> r.birthDate >> r.code >> r.amount >> r.flag >> r.text >> r.text2 >> r.count;
        if (!ar.ok())
            return fail();
    }
    m_records = records;
    return true;
}

bool DependantInfoStruct::ageIn(const DependantRecord &r, int from, int to)
{
    const int age = r.ageInYear(kTaxYear);
    return age >= 0 && age >= from && age <= to;
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int from, int to) const
{
    return countIf([&](const DependantRecord &r) { return r.isChild() && ageIn(r, from, to); });
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int from, int to, bool infirm) const
{
    return countIf(
        [&](const DependantRecord &r) { return r.isChild() && r.isInfirm() == infirm && ageIn(r, from, to); });
}

int DependantInfoStruct::GetDepNumberBetweenAges(int from, int to) const
{
    return countIf([&](const DependantRecord &r) { return ageIn(r, from, to); });
}

int DependantInfoStruct::GetInfirmDependentNumberUnderAge18() const
{
    return countIf([](const DependantRecord &r) { return r.isInfirm() && ageIn(r, 0, 17); });
}

int DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int age) const
{
    if (age < 0)
        return countIf([](const DependantRecord &r) { return r.isInfirm(); });
    return countIf([&](const DependantRecord &r) { return r.isInfirm() && r.ageInYear(kTaxYear) >= age; });
}

int DependantInfoStruct::GetDepChildrenNumberForLine305() const
{
    return countIf([](const DependantRecord &r) {
        return r.isChild() && (ageIn(r, 0, 17) || (r.isInfirm() && r.ageInYear(kTaxYear) >= 0));
    });
}
