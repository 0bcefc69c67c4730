#pragma once
// Damaged return files, each by name, and the well-formed family they are
// cut from.  The damage tests read them; the fuzz seed writer
// (tests/fuzz/write_returnfile_seeds.cpp) writes them as the reader's seeds.
#include <memory>
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include "CField.h"
#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReturnFile.h"
#include "ReturnFileFixture.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace fixture {

// The edition the files are written and read with.
constexpr unsigned char kEdition = 2;

inline QByteArray writeBytes(FamilyTaxData &family)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (writeReturnFile(family, kEdition, &buf) != RETFILE_OK)
        qWarning("write failed");
    return bytes;
}

// A coupled family with forms, slips, notes, two named dependants and a
// remembered tree selection.
inline std::unique_ptr<FamilyTaxData> coupledFamily()
{
    std::unique_ptr<FamilyTaxData> f(new FamilyTaxData(0));
    for (IndividualTaxData *p : {f->self(), f->spouse()}) {
        p->setProvinceCode(PROV_NONRESIDENT);
        p->insertForm(FORM_T1, 0, true, 0, false);
        p->insertForm(FORM_T1KS, 0, true, 0, false);
        p->addMandatoryFormsAndWizards(kEdition);
        p->insertForm(FORM_T776, 0, true, 0, false);
        p->insertSlip(SLIP_T4, 0, 0);
        p->insertNote(3);
    }
    f->dependantInfo().AllocData(kDepRecords);
    f->dependantInfo()[0].setFirstName(QStringLiteral("Ada"));
    f->dependantInfo()[1].setFirstName(QStringLiteral("Bo"));
    f->settings().who = 1;
    f->settings().selfKind = 1;
    f->settings().selfKey = f->self()->slips().first()->id;
    f->settings().spouseKind = 3;
    f->settings().spouseKey = 3;
    return f;
}

// Offset of the dependant block in a written file: the block starts with
// the magic "DEP1" (0x44455031).
inline int dependantBlockAt(const QByteArray &file)
{
    return file.lastIndexOf(QByteArray("DEP1"));
}

// An object record holding one keyed value.
inline QByteArray recordWithValue(int type, const QString &key, quint8 kind, const QByteArray &value)
{
    QByteArray payload;
    {
        MyDataStream p(&payload, QIODevice::WriteOnly);
        p << CTaxData_Form::kRecordMagic << CTaxData_Form::kRecordFormat << quint16(type) << quint32(0) << quint32(1)
          << key << kind << value;
    }
    QByteArray b;
    MyDataStream s(&b, QIODevice::WriteOnly);
    s << quint32(payload.size());
    s.writeRawData(payload.constData(), payload.size());
    return b;
}

// A T1 record whose dependant-medical table claims rows but no columns.
inline QByteArray zeroColumnTableRecord(quint32 rows)
{
    return recordWithValue(FORM_T1, QStringLiteral("depMedical"), quint8(CField::KindTable), ints({0, qint32(rows)}));
}

inline Block selfWith(const QList<Record> &forms)
{
    Block b;
    b.forms = forms;
    return b;
}

// A table value: its columns (key, kind), a row count, then the cells'
// bytes as given.
inline QByteArray tableValue(const QList<QPair<QString, quint8>> &columns, quint32 rows, const QByteArray &cells)
{
    QByteArray v;
    MyDataStream s(&v, QIODevice::WriteOnly);
    s << quint32(columns.size());
    for (const auto &c : columns)
        s << c.first << c.second;
    s << rows;
    s.writeRawData(cells.constData(), cells.size());
    return v;
}

// A return whose Schedule 3 holds the given share-disposition table value.
inline QByteArray fileWithEquityTable(const QByteArray &value)
{
    return file(
        selfWith({{FORM_SCH3, 120, 0,
                   recordWithValue(FORM_SCH3, QStringLiteral("equityEntries"), quint8(CField::KindTable), value)}}));
}

// Schedule 3's own columns.
inline QList<QPair<QString, quint8>> equityColumns()
{
    return {{QStringLiteral("units"), quint8(CField::KindFloat)},
            {QStringLiteral("description"), quint8(CField::KindString)},
            {QStringLiteral("proceeds"), quint8(CField::KindFloat)},
            {QStringLiteral("acb"), quint8(CField::KindFloat)},
            {QStringLiteral("outlays"), quint8(CField::KindFloat)},
            {QStringLiteral("afr"), quint8(CField::KindInt)}};
}

// A coupled family whose self has a T1 dependant table of depRows rows and a
// Schedule 3 of equityRows rows, as the writer writes them.
inline QByteArray familyWithTables(int depRows, int equityRows)
{
    auto family = coupledFamily();
    TaxData_T1New *t1 = family->self()->t1Form();
    t1->depMedical.setRowCount(depRows);
    for (int r = 0; r < depRows; ++r)
        t1->depMedical.setCell(r, 0, 10.0 + r);
    if (equityRows > 0) {
        auto *sch3 = static_cast<TaxData_Sch3 *>(family->self()->getForm(FORM_SCH3, 0, true));
        sch3->equityEntries.setRowCount(equityRows);
        for (int r = 0; r < equityRows; ++r) {
            sch3->equityEntries.setCell(r, 1, QStringLiteral("Share %1").arg(r));
            sch3->equityEntries.setCell(r, 2, 100.0 + r);
        }
    }
    return writeBytes(*family);
}

// Well-formed files holding tables, small enough to seed the fuzz target:
// a T1 dependant table past the form's twelve rows (earlier versions let
// users add them) and a Schedule 3 with a few rows.
inline QList<QPair<QByteArray, QByteArray>> tableFiles()
{
    return {qMakePair(QByteArray("T1 dependant table of 13 rows, Schedule 3 of 3 rows"), familyWithTables(13, 3))};
}

// The damaged files, by name; also the new entries of the fuzz corpus.
inline QList<QPair<QByteArray, QByteArray>> damagedFiles()
{
    QList<QPair<QByteArray, QByteArray>> out;
    auto family = coupledFamily();
    const QByteArray whole = writeBytes(*family);
    const int dep = dependantBlockAt(whole);
    // Eight bytes cut out of the dependant block (inside the first name).
    QByteArray cut = whole;
    cut.remove(dep + 12, 8);
    out << qMakePair(QByteArray("dependant block cut by 8 bytes"), cut);
    out << qMakePair(QByteArray("one byte after the end"), whole + QByteArray(1, '\0'));
    out << qMakePair(QByteArray("a second settings block after the end"), whole + settings(0, 0, 0, 0, 0));

    const Block self = selfWith({{FORM_T776, 120, 0, objectRecord(FORM_T776, 1)}});
    const QByteArray head = self.bytes() + emptySpouse().bytes() + dependants(kDepRecords);
    // Settings values no writer writes.  Kinds: -1 none, 0 form, 1 slip,
    // 3 note, 99 result root; a key is an entry id or note type (never
    // negative) and 0 for none and the result root; who is 0 or 1.
    out << qMakePair(QByteArray("who 2"), head + settings(2, 0, 0, 0, 0));
    out << qMakePair(QByteArray("who -1"), head + settings(-1, 0, 0, 0, 0));
    out << qMakePair(QByteArray("self kind 255"), head + settings(0, 255, 0, 0, 0));
    out << qMakePair(QByteArray("spouse kind 2"), head + settings(0, 0, 2, 0, 0));
    out << qMakePair(QByteArray("no selection with a key"), head + settings(0, -1, 0, 5, 0));
    out << qMakePair(QByteArray("result root with a key"), head + settings(0, 0, 99, 0, 1));
    out << qMakePair(QByteArray("negative form key"), head + settings(0, 0, 0, -4, 0));
    out << qMakePair(QByteArray("thirteen dependant records"),
                     self.bytes() + emptySpouse().bytes() + dependants(kDepRecords + 1) + settings(0, 0, 0, 0, 0));
    // Province codes end at 16.
    Block badSelf = self;
    badSelf.province = 17;
    out << qMakePair(QByteArray("self province 17"), file(badSelf));
    Block badSpouse = emptySpouse();
    badSpouse.province = 17;
    out << qMakePair(QByteArray("spouse province 17"), file(self, badSpouse));
    badSpouse.province = -1;
    out << qMakePair(QByteArray("spouse province -1"), file(self, badSpouse));
    // Entry ids start at 100; a next id below 1 was never written (read on,
    // every read would give the entries new ids).
    for (const qint32 next : {0, -230490012}) {
        Block badNext = self;
        badNext.nextId = next;
        out << qMakePair(QByteArray("next entry id ") + QByteArray::number(next), file(badNext));
    }
    // Value kinds run from 1 (text) to 7 (table).
    out << qMakePair(
        QByteArray("value of kind 8"),
        file(selfWith({{FORM_T776, 120, 0, recordWithValue(FORM_T776, QStringLiteral("amount"), 8, ints({0, 0}))}})));
    out << qMakePair(
        QByteArray("value of kind 0"),
        file(selfWith({{FORM_T776, 120, 0, recordWithValue(FORM_T776, QStringLiteral("x"), 0, QByteArray())}})));
    // A table holding rows without columns, small and huge.
    out << qMakePair(QByteArray("zero-column table, 100000 rows"),
                     file(selfWith({{FORM_T1, 120, 0, zeroColumnTableRecord(100000)}})));
    out << qMakePair(QByteArray("zero-column table, 2^31-1 rows"),
                     file(selfWith({{FORM_T1, 120, 0, zeroColumnTableRecord(0x7fffffff)}})));
    // Tables sized past their bytes: one row a byte over padding, rows whose
    // cells end early, strings that run out before the rows.
    const QByteArray pad(4096, '\0');
    out << qMakePair(QByteArray("Schedule 3 table of one row a byte"),
                     fileWithEquityTable(tableValue(equityColumns(), quint32(pad.size()), pad)));
    out << qMakePair(
        QByteArray("Schedule 3 table of one int column, one row a byte"),
        fileWithEquityTable(tableValue({{QStringLiteral("afr"), quint8(CField::KindInt)}}, quint32(pad.size()), pad)));
    out << qMakePair(QByteArray("Schedule 3 table a row short"),
                     fileWithEquityTable(tableValue(equityColumns(), 3, pad.left(2 * 40))));
    QByteArray strings;
    {
        MyDataStream s(&strings, QIODevice::WriteOnly);
        s << QStringLiteral("abcd") << quint32(100) << quint64(0);
    }
    out << qMakePair(
        QByteArray("Schedule 3 strings run out before the rows"),
        fileWithEquityTable(tableValue({{QStringLiteral("description"), quint8(CField::KindString)}}, 3, strings)));
    return out;
}

} // namespace fixture
