// Damaged return files are recognised as damaged (never read as 0), well-formed
// ones of every shape still read, and a save never replaces the good file
// with a cut one.
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "DamagedReturnFiles.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MessageRecorder.h"
#include "ReturnFile.h"
#include "ReturnFileFixture.h"
#include "ReturnFileLimits.h"
#include "TaxEnums.h"

using namespace fixture;

namespace {
int readResult(QByteArray bytes, FamilyTaxData *into = nullptr)
{
    std::unique_ptr<FamilyTaxData> own;
    if (!into) {
        own.reset(new FamilyTaxData(0));
        into = own.get();
    }
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    return readReturnFile(*into, kEdition, &buf);
}

} // namespace

class TestReturnFileDamage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_editionCode = kEdition; }

    void damagedFilesGiveMinusOne_data();
    void damagedFilesGiveMinusOne();
    void wellFormedShapesStillRead_data();
    void wellFormedShapesStillRead();
    void zeroColumnTableRefusedBeforeAllocating();
    void tablesWithinTheirBoundsRead_data();
    void tablesWithinTheirBoundsRead();
    void objectsPastTheBoundRefused_data();
    void objectsPastTheBoundRefused();
    void writerNeverWritesUnknownSelections();
    void savedFileRoundTripsFromDisk();
    void saveCutNearTheEndKeepsTheOldFile();
};

void TestReturnFileDamage::damagedFilesGiveMinusOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const auto &c : damagedFiles())
        QTest::newRow(c.first.constData()) << c.second;
    // Too large for a fuzz seed: a well-formed table one row past the limit.
    const quint32 past = quint32(CTableField::kMaxRows) + 1;
    QTest::newRow("Schedule 3 table one row past the limit") << fileWithEquityTable(
        tableValue({{QStringLiteral("afr"), quint8(CField::KindInt)}}, past, QByteArray(int(4 * past), '\0')));
}

void TestReturnFileDamage::damagedFilesGiveMinusOne()
{
    QFETCH(QByteArray, bytes);
    MessageRecorder rec;
    QCOMPARE(readResult(bytes), int(RETFILE_DAMAGED));
}

void TestReturnFileDamage::wellFormedShapesStillRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("dependants");
    const Block self = selfWith({{FORM_T776, 120, 0, objectRecord(FORM_T776, 1)}});
    const QByteArray head = self.bytes() + emptySpouse().bytes();
    // Every selection the tree reports, for each spouse.
    QTest::newRow("nothing selected") << head + dependants(kDepRecords) + settings(0, -1, -1, 0, 0) << 12;
    QTest::newRow("form and slip") << head + dependants(kDepRecords) + settings(1, 0, 1, 120, 7) << 12;
    QTest::newRow("note and result root") << head + dependants(kDepRecords) + settings(1, 3, 99, 5, 0) << 12;
    QTest::newRow("fresh family's zeros") << head + dependants(kDepRecords) + settings(0, 0, 0, 0, 0) << 12;
    // Fewer dependant records than a family keeps are filled up to twelve.
    QTest::newRow("no dependant records") << head + dependants(0) + settings(0, 0, 0, 0, 0) << 12;
    QTest::newRow("five dependant records") << head + dependants(5) + settings(0, 0, 0, 0, 0) << 12;
    // The provinces at both ends of the range.
    Block sec217 = self;
    sec217.province = PROV_SEC217;
    Block spouse = emptySpouse();
    spouse.province = PROV_AB;
    QTest::newRow("self 16, spouse 1") << file(sec217, spouse) << 12;
    // An empty table (no columns, no rows) is what nothing written looks like.
    QTest::newRow("table without columns or rows")
        << file(selfWith({{FORM_T1, 120, 0, zeroColumnTableRecord(0)}})) << 12;
}

void TestReturnFileDamage::wellFormedShapesStillRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, dependants);
    MessageRecorder rec;
    FamilyTaxData f(0);
    QCOMPARE(readResult(bytes, &f), 0);
    QCOMPARE(f.dependantInfo().GetCount(), dependants);
    QVERIFY(rec.isEmpty());
}

void TestReturnFileDamage::zeroColumnTableRefusedBeforeAllocating()
{
    // Rows 2^31-1 of an empty row each: taking them would cost gigabytes,
    // so only a refusal before allocating can end this quickly.
    QByteArray value;
    {
        MyDataStream v(&value, QIODevice::WriteOnly);
        v << quint32(0) << quint32(0x7fffffff);
    }
    CTableField t(nullptr, "rows", {{"a", CField::KindFloat}});
    QCOMPARE(t.readValueBytes(value.constData(), value.size()), CField::BytesDamaged);
    QCOMPARE(t.rowCount(), 0);
    QDataStream in(value);
    QVERIFY(!t.readValue(in));
    QCOMPARE(t.rowCount(), 0);
}

// A table past its form's own rows still opens with every row (earlier
// versions let users add them), and one at the row limit reads whole.
void TestReturnFileDamage::tablesWithinTheirBoundsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("depRows");
    QTest::addColumn<int>("equityRows");
    for (const auto &c : tableFiles())
        QTest::newRow(c.first.constData()) << c.second << 13 << 3;
    QTest::newRow("Schedule 3 at the row limit")
        << familyWithTables(12, CTableField::kMaxRows) << 12 << CTableField::kMaxRows;
}

void TestReturnFileDamage::tablesWithinTheirBoundsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, depRows);
    QFETCH(int, equityRows);
    MessageRecorder rec;
    FamilyTaxData f(0);
    QCOMPARE(readResult(bytes, &f), 0);
    QCOMPARE(f.self()->t1Form()->depMedical.rowCount(), depRows);
    auto *sch3 = f.self()->formOf<TaxData_Sch3>(FORM_SCH3);
    QVERIFY(sch3);
    QCOMPARE(sch3->equityEntries.rowCount(), equityRows);
    QCOMPARE(QString(sch3->equityEntries.str(equityRows - 1, 1)), QStringLiteral("Share %1").arg(equityRows - 1));
    QVERIFY(rec.isEmpty());
}

// Each minimal T4 record is 32 bytes but its object costs kilobytes: a
// person block past the object bound is refused as damaged when its count is
// read, before a single slip is made, however the file continues.
void TestReturnFileDamage::objectsPastTheBoundRefused_data()
{
    QTest::addColumn<qint32>("slips");
    QTest::addColumn<int>("result");
    QTest::newRow("at the bound") << ReturnFile::kMaxObjectsPerPerson << int(RETFILE_OK);
    QTest::newRow("one past the bound") << ReturnFile::kMaxObjectsPerPerson + 1 << int(RETFILE_DAMAGED);
    // 32 MB: about 6 GB of objects if they were taken.
    QTest::newRow("1,000,000 T4s") << qint32(1000000) << int(RETFILE_DAMAGED);
}

void TestReturnFileDamage::objectsPastTheBoundRefused()
{
    QFETCH(qint32, slips);
    QFETCH(int, result);
    const QByteArray bytes = fileOfMinimalSlips(SLIP_T4, slips);
    // Type, id and link (12 bytes) and a record of its length and a
    // 16-byte head (magic 4, format 2, type 2, flag 4, value count 4).
    QCOMPARE(ints({SLIP_T4, 1, 0}).size() + objectRecord(SLIP_T4, 0).size(), 32);
    MessageRecorder rec;
    FamilyTaxData family(0);
    QCOMPARE(readResult(bytes, &family), result);
    if (result == RETFILE_OK) {
        QCOMPARE(family.self()->slips().size(), int(slips));
        QVERIFY(rec.isEmpty());
    } else {
        QVERIFY(family.self()->slips().isEmpty());
    }
    family.clear();
}

// A selection the reader would refuse is written as "nothing selected"
// (kind -1, key 0) and an unknown person as self (0), so a save always reads back.
void TestReturnFileDamage::writerNeverWritesUnknownSelections()
{
    MessageRecorder rec;
    auto family = coupledFamily();
    family->settings().who = 7;
    family->settings().selfKind = 2;
    family->settings().selfKey = 40;
    family->settings().spouseKind = 99;
    family->settings().spouseKey = 5;
    FamilyTaxData back(0);
    QCOMPARE(readResult(writeBytes(*family), &back), 0);
    QCOMPARE(back.settings().who, 0);
    QCOMPARE(back.settings().selfKind, -1);
    QCOMPARE(back.settings().selfKey, 0);
    QCOMPARE(back.settings().spouseKind, -1);
    QCOMPARE(back.settings().spouseKey, 0);
}

void TestReturnFileDamage::savedFileRoundTripsFromDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("family.r24"));
    auto family = coupledFamily();
    QCOMPARE(saveReturnFile(*family, kEdition, path), 0);
    int result = -99;
    std::unique_ptr<FamilyTaxData> back(openReturnFile(path, result, false));
    QCOMPARE(result, 0);
    QVERIFY(back->equals(*family));
    QVERIFY(back->settings() == family->settings());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(writeBytes(*back), f.readAll());
}

// A file-size limit a few bytes below the new file's size makes the last
// write (the flush before the rename) fail: the old file must stay.
void TestReturnFileDamage::saveCutNearTheEndKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.r24"));
    auto family = coupledFamily();
    QCOMPARE(saveReturnFile(*family, kEdition, path), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    f.close();

    family->self()->insertForm(FORM_T776, 0, true, 0, false);
    const qint64 newSize = writeBytes(*family).size();
    QVERIFY(newSize > saved.size());

    struct rlimit old;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QList<int> accepted;
    for (int k = 1; k <= 32; ++k) {
        struct rlimit small = old;
        small.rlim_cur = rlim_t(newSize - k);
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            break;
        const int result = saveReturnFile(*family, kEdition, path);
        setrlimit(RLIMIT_FSIZE, &old);
        if (result == 0)
            accepted << k;
        QVERIFY(f.open(QIODevice::ReadOnly));
        const bool same = f.readAll() == saved;
        f.close();
        if (!same) {
            std::signal(SIGXFSZ, oldHandler);
            QFAIL(qPrintable(QStringLiteral("the old file changed with a limit of size - %1").arg(k)));
        }
    }
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(accepted, QList<int>());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.r24")});

    // Without the limit the same save goes through.
    QCOMPARE(saveReturnFile(*family, kEdition, path), 0);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), newSize);
}

QTEST_MAIN(TestReturnFileDamage)
#include "tst_returnfile_damage.moc"
