// The T1 barcode of a paper return: header items at their byte positions,
// the bankruptcy rounding, the free-data entries and the SFD page count.
#include <QtTest>

#include "BarcodeFixedData.h"
#include "FamilyTaxData.h"
#include "FixedBarcodeItem.h"
#include "PersonFixture.h"
#include "PreparerSettings.h"

namespace {

struct Person
{
    FamilyTaxData family{0};
    IndividualTaxData *p = nullptr;
    TaxData_T1New *t1 = nullptr;
    Person()
    {
        p = family.self();
        t1 = giveNamedT1(p, "Ann", "Roy", "46454286");
        t1->birthDate = QDate(1980, 5, 1);
    }
    QByteArray header()
    {
        T1ReturnBarcodeFixedData h(PreparerSettings::current().NetfileSoftwareCode);
        p->fillT1BarcodeHeader(h);
        CMemoryBlock block;
        h.OutputToMemoryBlock(block);
        return block.data();
    }
};

// Bytes at a 1-based position, as the item table counts them.
QByteArray at(const QByteArray &text, int pos, int width)
{
    return text.mid(pos - 1, width);
}

} // namespace

class TestT1Barcode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PreparerSettings s = PreparerSettings::current();
        s.NetfileSoftwareCode = "097";
        PreparerSettings::setCurrent(s);
    }

    void headerOfASinglePerson()
    {
        Person a;
        a.p->setProvinceCode(9);
        const QByteArray h = a.header();
        QCOMPARE(h.size(), 484);
        QCOMPARE(at(h, 1, 2), QByteArray("01"));
        QCOMPARE(at(h, 3, 4), QByteArray("2024"));
        QCOMPARE(at(h, 7, 8), QByteArray("00000000"));
        QCOMPARE(at(h, 15, 9), QByteArray("046454286"));
        QCOMPARE(at(h, 24, 8), QByteArray("19800501"));
        QCOMPARE(at(h, 32, 2), QByteArray("ON"));
        QCOMPARE(at(h, 34, 2), QByteArray("MJ"));
        // No spouse data: nine zeros and four blanks.
        QCOMPARE(at(h, 37, 9), QByteArray("000000000"));
        QCOMPARE(at(h, 46, 4), QByteArray("    "));
        QCOMPARE(at(h, 50, 30), QByteArray("Ann").leftJustified(30, ' '));
        QCOMPARE(at(h, 80, 30), QByteArray("Roy").leftJustified(30, ' '));
        QCOMPARE(at(h, 349, 27), QByteArray(27, '0'));
        QCOMPARE(at(h, 385, 19), QByteArray("0000000000000000000"));
        QCOMPARE(at(h, 406, 3), QByteArray("097"));
        QCOMPARE(at(h, 409, 1), QByteArray("G"));
        QCOMPARE(at(h, 410, 37), QByteArray(37, ' '));
        QCOMPARE(at(h, 447, 8), QByteArray("20250423"));
        QCOMPARE(at(h, 471, 8), QByteArray("   00000"));
    }

    void nonResidentHasNoMJ()
    {
        Person a;
        a.p->setProvinceCode(14);
        const QByteArray h = a.header();
        QCOMPARE(at(h, 34, 2), QByteArray("  "));
        QCOMPARE(h.size(), 484);
    }

    void mailingLine_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("line");
        QTest::newRow("street only") << "12 Elm St"
                                     << ""
                                     << ""
                                     << "12 Elm St";
        QTest::newRow("box after trimmed street") << "12 Elm St   "
                                                  << "PO Box 5"
                                                  << ""
                                                  << "12 Elm St PO Box 5";
        QTest::newRow("route") << "12 Elm St"
                               << ""
                               << "3"
                               << "12 Elm St RR 3";
        QTest::newRow("box and route, no street") << ""
                                                  << "PO Box 5"
                                                  << "3"
                                                  << "PO Box 5 RR 3";
    }
    void mailingLine()
    {
        QFETCH(QString, street);
        QFETCH(QString, box);
        QFETCH(QString, route);
        QFETCH(QString, line);
        Person a;
        a.t1->address1 = street;
        a.t1->poBox = box;
        a.t1->ruralRoute = route;
        QCOMPARE(at(a.header(), 136, 60), line.toUtf8().leftJustified(60, ' '));
    }

    void bankruptcyRounding_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QByteArray>("item");
        QTest::newRow("zero counts as 1") << 0.0 << QByteArray("000000001");
        QTest::newRow("half counts as 1") << 0.5 << QByteArray("000000001");
        QTest::newRow("-0.5 counts as 1") << -0.5 << QByteArray("000000001");
        QTest::newRow("-0.6 rounds to -1") << -0.6 << QByteArray("-00000001");
        QTest::newRow("123.5 rounds up") << 123.5 << QByteArray("000000124");
        QTest::newRow("123.49 rounds down") << 123.49 << QByteArray("000000123");
    }
    void bankruptcyRounding()
    {
        QFETCH(double, amount);
        QFETCH(QByteArray, item);
        Person a;
        a.p->setProvinceCode(3);
        a.t1->bankruptcyDate = QDate(2024, 6, 1);
        a.t1->postBankruptNetIncome = amount;
        a.t1->postBankruptAmount2 = amount;
        const QByteArray h = a.header();
        QCOMPARE(at(h, 385, 1), QByteArray("1"));
        QCOMPARE(at(h, 386, 9), item);
        // Province 3 also writes the second amount.
        QCOMPARE(at(h, 395, 9), item);
    }

    void freeData_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("whole dollars cut") << 1 << 52.75 << QByteArray("1010052");
        QTest::newRow("whole dollars negative") << 1 << -35.0 << QByteArray("10100&35");
        QTest::newRow("cents") << 2 << 19.99 << QByteArray("101001999");
        QTest::newRow("negative cents") << 2 << -19.99 << QByteArray("10100&1999");
        QTest::newRow("integer") << 3 << 7.0 << QByteArray("101007");
        QTest::newRow("unknown kind") << 9 << 7.0 << QByteArray("");
    }
    void freeData()
    {
        QFETCH(int, kind);
        QFETCH(double, amount);
        QFETCH(QByteArray, text);
        Person a;
        NetfileLineMap lines;
        lines[10100].kind = kind;
        lines[10100].amount = amount;
        CMemoryBlock block;
        a.p->appendBarcodeFreeData(lines, block);
        QCOMPARE(block.data(), text);
    }

    void freeDataEntriesInCodeOrder()
    {
        Person a;
        NetfileLineMap lines;
        lines[12000] = {NetfileLineValue::WholeDollars, -35.0, CString()};
        lines[10100] = {NetfileLineValue::WholeDollars, 52.75, CString()};
        lines[30000] = {NetfileLineValue::Text, 0.0, CString("AB")};
        CMemoryBlock block;
        a.p->appendBarcodeFreeData(lines, block);
        QCOMPARE(block.data(), QByteArray("1010052-12000&35-30000AB"));
    }

    void wholeBarcode()
    {
        Person a;
        CMemoryBlock block;
        a.p->buildT1Barcode(block);
        QVERIFY(block.data().startsWith(a.header()));
        QVERIFY(block.data().endsWith("-EOD"));

        Person b;
        b.t1->givenName = QString::fromUtf8("Éloïse");
        CMemoryBlock nameBlock;
        b.p->buildT1Barcode(nameBlock);
        QCOMPARE(b.header().size(), 484);
        QCOMPARE(at(b.header(), 50, 30), QByteArray("\xc3\x89lo\xc3\xafse").leftJustified(30, ' '));
        QCOMPARE(at(b.header(), 80, 3), QByteArray("Roy"));

        FamilyTaxData empty{0};
        CMemoryBlock none;
        empty.self()->buildT1Barcode(none);
        QCOMPARE(none.size(), 0);
    }

    void sfdPages()
    {
        Person a;
        QCOMPARE(a.p->countSfdBarcodePages(), 0);
        a.p->getForm(FORM_T777S, 0, true);
        QCOMPARE(a.p->countSfdBarcodePages(), 0);
        a.p->getForm(FORM_T1163, 0, true);
        a.p->getForm(FORM_T776, 0, true);
        QCOMPARE(a.p->countSfdBarcodePages(), 1); // T776 and T777S, less one for the T777S
        a.t1->bankruptcyDate = QDate(2024, 6, 1);
        QCOMPARE(a.p->countSfdBarcodePages(), 0);
    }
};

QTEST_MAIN(TestT1Barcode)
#include "tst_t1barcode.moc"
