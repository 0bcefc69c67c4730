// The Auto-Fill choices: the fields the option page binds to, and what each
// selection test answers under each fill option.
#include <QtTest>

#include "CField.h"
#include "DataAFR.h"

namespace {

// The boxes in the order the option page and the field list keep them, with
// the slip code each governs (0: a non-slip test, named instead).
struct Box
{
    const char *field;
    int slipCode;
    const char *test;
};
const Box kBoxes[] = {
    {"fld_bT4", 1, ""},
    {"fld_bT4A", 2, ""},
    {"fld_bT4AOAS", 6, ""},
    {"fld_bT4AP", 3, ""},
    {"fld_bT4E", 5, ""},
    {"fld_bT4FHSA", 26, ""},
    {"fld_bT4RIF", 7, ""},
    {"fld_bT1204", 23, ""},
    {"fld_bT3", 9, ""},
    {"fld_bT5", 8, ""},
    {"fld_bPRPP", 22, ""},
    {"fld_bRC62", 17, ""},
    {"fld_bRC210", 18, ""},
    {"fld_bT5007", 11, ""},
    {"fld_bT5008", 19, ""},
    {"fld_bTuition", 0, "tuition"},
    {"fld_bT2202", 25, ""},
    {"fld_bMBSB", 21, ""},
    {"fld_bInstalment", 0, "instalment"},
    {"fld_bRRSPLimit", 0, "rrspLimit"},
    {"fld_bT4RSP", 4, ""},
    {"fld_bRRSPContribution", 0, "rrspContribution"},
    {"fld_bHBPLLP", 0, "hbpllp"},
};

// Slip codes 1 to 26 that answer true, and the non-slip tests that do.
QList<int> selectedCodes(const DataAFR &d)
{
    QList<int> codes;
    for (int code = 1; code <= 26; ++code)
        if (d.isSlipTypeSelected(code))
            codes << code;
    return codes;
}

QStringList selectedTests(const DataAFR &d)
{
    QStringList tests;
    if (d.isTuitionSelected())
        tests << "tuition";
    if (d.isInstalmentSelected())
        tests << "instalment";
    if (d.isRRSPLimitSelected())
        tests << "rrspLimit";
    if (d.isRRSPContributionSelected())
        tests << "rrspContribution";
    if (d.isHBPLLPSelected())
        tests << "hbpllp";
    return tests;
}

void check(DataAFR &d, const QStringList &boxes)
{
    for (const QString &name : boxes) {
        CField *f = d.fieldByName(name);
        QVERIFY2(f && f->kind() == CField::KindBool, qPrintable(name));
        f->setValue(true);
    }
}

QList<int> allCodes()
{
    QList<int> codes;
    for (int code = 1; code <= 26; ++code)
        codes << code;
    return codes;
}

} // namespace

class TestAfrSelection : public QObject
{
    Q_OBJECT

private slots:
    // 24 named fields in order: the fill option -1, every box unchecked.
    void fieldsInOrder()
    {
        DataAFR d;
        QStringList names;
        for (const CField *f : d.fields()) {
            names << f->name();
            if (names.size() == 1) {
                QCOMPARE(f->kind(), CField::KindInt);
                QCOMPARE(f->value().toInt(), -1);
            } else {
                QCOMPARE(f->kind(), CField::KindBool);
                QCOMPARE(f->value().toBool(), false);
            }
        }
        QStringList expected{"fld_iFillOption"};
        for (const Box &b : kBoxes)
            expected << b.field;
        QCOMPARE(names, expected);
    }

    void fillOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("tests");
        const QStringList allTests{"tuition", "instalment", "rrspLimit", "rrspContribution", "hbpllp"};
        // Also the codes without a box: 10 (T5003), 13 (T5013), 20 (RRSP receipt), 24 (NR4).
        QTest::newRow("all, no box checked") << 0 << QStringList() << allCodes() << allTests;
        QTest::newRow("all, boxes checked but not read")
            << 0 << QStringList{"fld_bT4", "fld_bTuition"} << allCodes() << allTests;
        QTest::newRow("only checked, none checked") << 1 << QStringList() << QList<int>() << QStringList();
        QTest::newRow("only T5008") << 1 << QStringList{"fld_bT5008"} << QList<int>{19} << QStringList();
        QTest::newRow("never chosen reads the boxes as 1")
            << -1 << QStringList{"fld_bT5008"} << QList<int>{19} << QStringList();
        QTest::newRow("another value reads the boxes as 1")
            << 7 << QStringList{"fld_bInstalment"} << QList<int>() << QStringList{"instalment"};
        // Receipts are governed by their own test, never by a slip code.
        QTest::newRow("RRSP contribution box, code 20 false")
            << 1 << QStringList{"fld_bRRSPContribution"} << QList<int>() << QStringList{"rrspContribution"};
        QStringList every;
        for (const Box &b : kBoxes)
            every << b.field;
        QTest::newRow("every box: codes without a box stay false")
            << 1 << every << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 17, 18, 19, 21, 22, 23, 25, 26} << allTests;
    }
    void fillOptions()
    {
        QFETCH(int, option);
        QFETCH(QStringList, checked);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, tests);
        DataAFR d;
        d.fld_iFillOption = option;
        check(d, checked);
        QCOMPARE(selectedCodes(d), codes);
        QCOMPARE(selectedTests(d), tests);
        QVERIFY(!d.isSlipTypeSelected(0) || option == 0);
        QCOMPARE(d.isSlipTypeSelected(99), option == 0);
    }

    // Each box, checked alone under fill option 1, selects its own code or
    // test and nothing else.
    void eachBoxAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("test");
        for (const Box &b : kBoxes)
            QTest::newRow(b.field) << QString(b.field) << b.slipCode << QString(b.test);
    }
    void eachBoxAlone()
    {
        QFETCH(QString, field);
        QFETCH(int, code);
        QFETCH(QString, test);
        DataAFR d;
        d.fld_iFillOption = 1;
        check(d, {field});
        QCOMPARE(selectedCodes(d), code ? QList<int>{code} : QList<int>());
        QCOMPARE(selectedTests(d), test.isEmpty() ? QStringList() : QStringList{test});
    }
};

QTEST_GUILESS_MAIN(TestAfrSelection)
#include "tst_afrselection.moc"
