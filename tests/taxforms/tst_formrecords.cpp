// Records of every form-object class: the round-trip and damaged-input
// properties over each class, and golden records that fail when a key is
// renamed.  Add a class by adding a row to classes() and, for a golden file,
// a row to goldens().
#include "FormRecordChecks.h"
#include "FrameworkTestForm.h"

#include <QtTest>

using namespace FormRecordChecks;

namespace {
struct ClassRow
{
    const char *name;
    Factory make;
};

QList<ClassRow> classes()
{
    return {
        {"FrameworkTestForm", [] { return new FrameworkTestForm; }},
    };
}

// Fixed values, so that the framework's golden record does not depend on the
// generic filler.
void fillFramework(CTaxData_Form &o)
{
    auto &f = static_cast<FrameworkTestForm &>(o);
    f.name = QStringLiteral("Émile O'Brien");
    f.L15000 = 55867.01;
    f.F12345 = -12.5;
    f.count = 42;
    f.elected = 1;
    f.signedOn = QDate(2024, 4, 30);
    f.sentAt = QDateTime(QDate(2025, 2, 24), QTime(13, 5, 9));
    f.rows.setRowCount(2);
    f.rows.setCell(0, 0, QStringLiteral("first"));
    f.rows.setCell(0, 1, 1433.0);
    f.rows.setCell(0, 2, 7);
    f.rows.setCell(0, 3, true);
    f.rows.setCell(0, 4, QDate(2024, 1, 1));
    f.rows.setCell(1, 5, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    f.password = "not-in-files";
    f.ownNote = "mine";
    f.m_nFlag = CTaxData_Form::FLAG_AUTOFILLED;
}

struct GoldenRow
{
    const char *file;
    Factory make;
    Filler fill;
};

QList<GoldenRow> goldens()
{
    return {
        {"FrameworkTestForm.rec", [] { return new FrameworkTestForm; }, fillFramework},
    };
}

QString goldenPath(const char *file)
{
    return QStringLiteral(WF_TEST_DATA_DIR "/golden/") + QLatin1String(file);
}
} // namespace

class tst_FormRecords : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedInput_data() { roundTrip_data(); }
    void damagedInput();
    void golden_data();
    void golden();
    void frameworkGoldenBytes();
};

void tst_FormRecords::roundTrip_data()
{
    QTest::addColumn<int>("row");
    const auto all = classes();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << i;
}

void tst_FormRecords::roundTrip()
{
    QFETCH(int, row);
    const QStringList f = checkRoundTrip(classes()[row].make);
    QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
}

void tst_FormRecords::damagedInput()
{
    QFETCH(int, row);
    const QStringList f = checkDamagedInput(classes()[row].make);
    QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
}

void tst_FormRecords::golden_data()
{
    QTest::addColumn<int>("row");
    const auto all = goldens();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].file) << i;
}

void tst_FormRecords::golden()
{
    QFETCH(int, row);
    const GoldenRow g = goldens()[row];
    const QStringList f = checkGolden(g.make, g.fill, goldenPath(g.file));
    QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
}

void tst_FormRecords::frameworkGoldenBytes()
{
    // The framework's own record format is fixed: the same object gives the
    // same bytes, so a change of framing or value encoding shows here.
    QFile in(goldenPath("FrameworkTestForm.rec"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    FrameworkTestForm f;
    fillFramework(f);
    QCOMPARE(recordBytes(f), in.readAll());
}

QTEST_GUILESS_MAIN(tst_FormRecords)
#include "tst_formrecords.moc"
