// The Selected Financial Data barcodes: header length and statement codes,
// the percentage texts and the partnership activities with their archive.
#include <QBuffer>
#include <QtTest>

#include "BarcodeFixedData.h"
#include "CTaxData_T5013.h"
#include "FamilyTaxData.h"
#include "FixedBarcodeItem.h"
#include "PersonFixture.h"
#include "TaxData_T2091.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T777New.h"

namespace {

QByteArray at(const QByteArray &text, int pos, int width)
{
    return text.mid(pos - 1, width);
}

struct Person
{
    FamilyTaxData family{0};
    IndividualTaxData *p = nullptr;
    TaxData_T1New *t1 = nullptr;
    Person()
    {
        p = family.self();
        t1 = giveNamedT1(p, "Ann", "Roy", "46454286");
    }
};

} // namespace

class TestSfdBarcodes : public QObject
{
    Q_OBJECT

private slots:
    void t2125Code_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("professional");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("125 professional") << int(FORM_T2125) << 1 << QByteArray("03");
        QTest::newRow("125 business") << int(FORM_T2125) << 0 << QByteArray("02");
        QTest::newRow("131 professional flag ignored") << int(FORM_T2125_COMMISSION) << 1 << QByteArray("02");
    }
    void t2125Code()
    {
        QFETCH(int, type);
        QFETCH(int, professional);
        QFETCH(QByteArray, code);
        Person a;
        auto *form = dynamic_cast<TaxData_T2125_New *>(a.p->getForm(type, 0, true));
        QVERIFY(form);
        form->kind = professional;
        form->percentOwned = 45.5;
        CMemoryBlock block;
        a.p->buildT2125SfdBarcode(type, form, block, 7);
        const QByteArray text = block.data();
        QVERIFY(text.size() >= SFDBarcodeFixedData::kLength + 4);
        QCOMPARE(at(text, 1, 2), QByteArray("03"));
        QCOMPARE(at(text, 3, 2), QByteArray("07"));
        QCOMPARE(at(text, 5, 2), code);
        QCOMPARE(at(text, 9, 1), QByteArray("1"));
        QCOMPARE(at(text, 116, 4), QByteArray("4550"));
        QVERIFY(text.endsWith("-EOD"));
        QCOMPARE(text.indexOf("EOD"), text.size() - 3);
    }

    void t2091Code_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("147") << int(FORM_T2091) << QByteArray("11");
        QTest::newRow("160") << int(FORM_T2091_WS) << QByteArray("12");
    }
    void t2091Code()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, code);
        Person a;
        auto *form = dynamic_cast<TaxData_T2091 *>(a.p->getForm(type, 0, true));
        QVERIFY(form);
        CMemoryBlock block;
        a.p->buildT2091SfdBarcode(form, block, 1);
        QCOMPARE(at(block.data(), 5, 2), code);
        QCOMPARE(at(block.data(), 3, 2), QByteArray("01"));
    }

    void t777CarriesOnlyTheSin()
    {
        Person a;
        auto *form = dynamic_cast<TaxData_T777New *>(a.p->getForm(FORM_T777, 0, true));
        QVERIFY(form);
        CMemoryBlock block;
        a.p->buildT777SfdBarcode(form, block, 2);
        const QByteArray h = block.data().left(SFDBarcodeFixedData::kLength);
        QCOMPARE(at(h, 5, 2), QByteArray("07"));
        QCOMPARE(at(h, 7, 2), QByteArray("  "));
        QCOMPARE(at(h, 9, 1), QByteArray("0"));
        QCOMPARE(at(h, 10, 6), QByteArray("000000"));
        QCOMPARE(at(h, 16, 9), QByteArray("046454286"));
        QCOMPARE(at(h, 25, 66), QByteArray(66, ' '));
        QCOMPARE(at(h, 91, 16), QByteArray(16, '0'));
        QCOMPARE(at(h, 107, 13), QByteArray(13, '0'));
        QCOMPARE(at(h, 120, 8), QByteArray(8, ' '));
        QCOMPARE(at(h, 128, 1), QByteArray("0"));
        QCOMPARE(at(h, 129, 15), QByteArray(15, ' '));
        // Items 18 to 21 keep their blank defaults; each co-owner group is
        // 60 blanks, then 14 zeros.
        QCOMPARE(at(h, 144, 199), QByteArray(199, ' '));
        for (int pos : {343, 417, 491}) {
            QCOMPARE(at(h, pos, 60), QByteArray(60, ' '));
            QCOMPARE(at(h, pos + 60, 14), QByteArray(14, '0'));
        }
        QVERIFY(block.data().endsWith("-EOD"));
    }

    void percentTexts_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("coOwner");
        QTest::newRow("100") << 100.0 << "0000"
                             << "000000";
        QTest::newRow("99.99") << 99.99 << "9999"
                               << "000000";
        QTest::newRow("99.5") << 99.5 << "9950"
                              << "000000";
        QTest::newRow("99") << 99.0 << "9900"
                            << "990000";
        QTest::newRow("45.5") << 45.5 << "4550"
                              << "455000";
        QTest::newRow("0.57") << 0.57 << "0057"
                              << "005700";
    }
    void percentTexts()
    {
        QFETCH(double, percent);
        QFETCH(QString, own);
        QFETCH(QString, coOwner);
        QCOMPARE(QString(sfdOwnPercentText(percent)), own);
        QCOMPARE(QString(sfdCoOwnerPercentText(percent)), coOwner);
    }

    void partnershipActivities()
    {
        Person a;
        auto *form = dynamic_cast<CTaxData_T5013 *>(a.p->getForm(FORM_T5013, 0, true));
        QVERIFY(form);
        form->kind1 = -1;
        form->kind2 = -1;
        form->kind3 = 1; // business
        form->kind4 = 3; // farming
        form->partnershipName = QStringLiteral("Roy Farms");
        QCOMPARE(form->GetCountOfBarcodeSFDForms(), 2);

        QByteArray archive;
        int page = 3;
        {
            QBuffer buf(&archive);
            buf.open(QIODevice::WriteOnly);
            MyDataStream out(&buf);
            a.p->buildT5013SfdBarcodes(form, out, page);
        }
        QCOMPARE(page, 5);
        QBuffer buf(&archive);
        buf.open(QIODevice::ReadOnly);
        MyDataStream in(&buf);
        QByteArray first, second, none;
        QVERIFY(CMemoryBlock::ReadFromT1BarcodeArchive(in, first));
        QVERIFY(CMemoryBlock::ReadFromT1BarcodeArchive(in, second));
        QVERIFY(!CMemoryBlock::ReadFromT1BarcodeArchive(in, none));
        QCOMPARE(at(first, 3, 4), QByteArray("0402"));
        QCOMPARE(at(second, 3, 4), QByteArray("0505"));
        QCOMPARE(at(first, 25, 30), QByteArray("Roy Farms").leftJustified(30, ' '));
        QVERIFY(first.endsWith("-EOD"));
        QVERIFY(second.endsWith("-EOD"));
        QCOMPARE(first.indexOf("EOD"), first.size() - 3);

        // Fishing, alone.
        form->kind3 = 5;
        form->kind4 = -1;
        QCOMPARE(form->GetCountOfBarcodeSFDForms(), 1);
        QByteArray fishing;
        {
            QBuffer out(&fishing);
            out.open(QIODevice::WriteOnly);
            MyDataStream s(&out);
            a.p->buildT5013SfdBarcodes(form, s, page);
        }
        QCOMPARE(page, 6);
        QBuffer fb(&fishing);
        fb.open(QIODevice::ReadOnly);
        MyDataStream fs(&fb);
        QByteArray text;
        QVERIFY(CMemoryBlock::ReadFromT1BarcodeArchive(fs, text));
        QCOMPARE(at(text, 3, 4), QByteArray("0604"));
    }

    void kindTable()
    {
        SFDBarcodeFixedData sfd;
        QCOMPARE(sfd.Count(), 33);
        QCOMPARE(sfd.TotalWidth(), 564);
        T1ReturnBarcodeFixedData t1(CString("097"));
        QCOMPARE(t1.Count(), 49);
        QCOMPARE(t1.TotalWidth(), 484);
        QCOMPARE(QString(t5013ActivityStatementCode(0)), QStringLiteral("01"));
        QCOMPARE(QString(t5013ActivityStatementCode(1)), QStringLiteral("02"));
        QCOMPARE(QString(t5013ActivityStatementCode(2)), QStringLiteral("03"));
        QCOMPARE(QString(t5013ActivityStatementCode(3)), QStringLiteral("05"));
        QCOMPARE(QString(t5013ActivityStatementCode(4)), QStringLiteral("02"));
        QCOMPARE(QString(t5013ActivityStatementCode(5)), QStringLiteral("04"));
        QVERIFY(t5013ActivityStatementCode(-1).IsEmpty());
    }
};

QTEST_MAIN(TestSfdBarcodes)
#include "tst_sfdbarcodes.moc"
