#pragma once
// The dependant information a family shares between both spouses' returns
// and the provincial tax managers: a count and an array of records.
//
// Meaning of the record members the counters rely on:
//  - code: the dependant's relationship to the filer (DependantRelation).
//    A dependant is a *child* when the code is kDepRelChild or
//    kDepRelGrandchild.
//  - flag: bit kDepFlagInfirm (value 1) set means the dependant is infirm
//    (impaired in physical or mental functions); other bits are kept as
//    given.
//  - birthDate: the age in the tax year is the tax year less the birth year
//    (its year alone decides, as for the returns).  Records without a valid
//    birth date have no age and are left out of every age range.
//  - a record is in use when its first name is not empty or its birth date
//    is valid; unused records never count.
// Age ranges are inclusive at both ends.
#include <QDate>
#include <QString>
#include <QVector>
#include "MyDataStream.h"

enum DependantRelation : qint32 {
    kDepRelNone = 0,
    kDepRelChild = 1,
    kDepRelGrandchild = 2,
    kDepRelParent = 3,
    kDepRelGrandparent = 4,
    kDepRelSibling = 5,
    kDepRelAuntUncle = 6,
    kDepRelNieceNephew = 7,
    kDepRelOther = 8,
};

constexpr qint32 kDepFlagInfirm = 1;

struct DependantRecord
{
    static constexpr int kNameSize = 80;

    char firstName[kNameSize] = {};  // UTF-8, NUL-terminated
    char secondName[kNameSize] = {}; // UTF-8, NUL-terminated
    QDate birthDate;
    qint32 code = kDepRelNone;
    double amount = 0.0;
    qint32 flag = 0;
    QString text;
    QString text2;
    double count = 0.0;

    // Stores text into an 80-byte name field: at most 79 bytes of UTF-8, cut
    // at a character boundary, always NUL-terminated.
    static void setName(char (&field)[kNameSize], const QString &text);
    static QString name(const char (&field)[kNameSize]);
    void setFirstName(const QString &t) { setName(firstName, t); }
    void setSecondName(const QString &t) { setName(secondName, t); }
    QString getFirstName() const { return name(firstName); }
    QString getSecondName() const { return name(secondName); }

    bool isInUse() const { return firstName[0] != '\0' || birthDate.isValid(); }
    bool isChild() const { return code == kDepRelChild || code == kDepRelGrandchild; }
    bool isInfirm() const { return (flag & kDepFlagInfirm) != 0; }
    // Age reached in taxYear, or -1 without a valid birth date.
    int ageInYear(int taxYear) const;

    void clear() { *this = DependantRecord(); }
    bool operator==(const DependantRecord &o) const;
    bool operator!=(const DependantRecord &o) const { return !(*this == o); }
};

class DependantInfoStruct
{
public:
    // Records a family keeps, and the most a stream may claim.
    static constexpr int kFamilyRecords = 12;
    static constexpr int kMaxRecords = 64;

    // Makes room for n blank records (0 <= n <= kMaxRecords); records already
    // there are kept up to n.
    void AllocData(int n);
    void FreeData() { m_records.clear(); }

    int GetCount() const { return m_records.size(); }
    // Null outside 0..count-1.
    DependantRecord *GetData(int i) { return i >= 0 && i < m_records.size() ? &m_records[i] : nullptr; }
    const DependantRecord *GetData(int i) const { return i >= 0 && i < m_records.size() ? &m_records[i] : nullptr; }
    DependantRecord &operator[](int i) { return m_records[i]; }
    const DependantRecord &operator[](int i) const { return m_records[i]; }

    // Writes or reads (by the stream's direction) the block: quint32 magic,
    // quint32 record count, then the nine members of each record in order
    // (names as byte arrays up to their NUL).  version is the return file's
    // version; the block layout does not depend on it.  Reading replaces the
    // contents; on a damaged block it leaves the records empty, marks the
    // stream corrupt and answers false.
    bool serilize(int version, MyDataStream &ar);

    bool operator==(const DependantInfoStruct &o) const { return m_records == o.m_records; }
    bool operator!=(const DependantInfoStruct &o) const { return !(*this == o); }

    // Counters (see the member meanings above).
    // Children aged from..to.
    int GetDepChildrenNumberBetweenAges(int from, int to) const;
    // Children aged from..to whose infirmity equals infirm.
    int GetDepChildrenNumberBetweenAges_Infirm(int from, int to, bool infirm) const;
    // Dependants of any relationship aged from..to.
    int GetDepNumberBetweenAges(int from, int to) const;
    // Infirm dependants aged 0..17.
    int GetInfirmDependentNumberUnderAge18() const;
    // Infirm dependants aged age or more; age < 0 counts every infirm
    // dependant in use, with or without a birth date.
    int GetInfirmDependantsNumberNotUnderAge(int age) const;
    // Children for the eligible-dependant line: children aged 0..17, and
    // infirm children of any age.
    int GetDepChildrenNumberForLine305() const;

private:
    template <typename Pred> int countIf(Pred p) const
    {
        int n = 0;
        for (const DependantRecord &r : m_records)
            if (r.isInUse() && p(r))
                ++n;
        return n;
    }
    static bool ageIn(const DependantRecord &r, int from, int to);

    QVector<DependantRecord> m_records;
};
