#include <QtTest>
#include <QBuffer>

#include "FixedBarcodeItem.h"

class TestBarcodeItems : public QObject
{
    Q_OBJECT
private slots:
    void padding_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("left");
        QTest::addColumn<char>("pad");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("left zeros") << 9 << "12345" << true << '0' << QByteArray("000012345");
        QTest::newRow("right blanks") << 6 << "AB" << false << ' ' << QByteArray("AB    ");
        QTest::newRow("right zeros") << 6 << "1234" << false << '0' << QByteArray("123400");
        QTest::newRow("exact") << 4 << "ABCD" << true << '0' << QByteArray("ABCD");
        QTest::newRow("too long keeps the start") << 4 << "ABCDEF" << false << ' ' << QByteArray("ABCD");
        QTest::newRow("too long left") << 3 << "12345" << true << '0' << QByteArray("123");
        // "É" is two bytes: "Éloï" is 6 bytes and fits 6.
        QTest::newRow("accent counts two")
            << 6 << QString::fromUtf8("Éloïse") << false << ' ' << QByteArray("\xc3\x89lo\xc3\xaf");
        // Five bytes would end inside "ï": "Élo" (four bytes) and one blank.
        QTest::newRow("cut before a character")
            << 5 << QString::fromUtf8("Éloïse") << false << ' ' << QByteArray("\xc3\x89lo ");
        QTest::newRow("cut left padding")
            << 5 << QString::fromUtf8("Éloïse") << true << '0' << QByteArray("\xc3\x89lo ");
        QTest::newRow("empty") << 3 << "" << true << '0' << QByteArray("000");
    }
    void padding()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, left);
        QFETCH(char, pad);
        QFETCH(QByteArray, expected);
        List_FixedBarcodeItem list;
        FixedBarcodeItem item(&list, width);
        if (left)
            item.SetValueLeftPadding(CString(text), pad);
        else
            item.SetValueRightPadding(CString(text), pad);
        QCOMPARE(item.Value(), expected);
        QCOMPARE(item.Value().size(), width);
    }

    void listWritesItemsInOrder()
    {
        List_FixedBarcodeItem list;
        FixedBarcodeItem a(&list, 2, "01");
        FixedBarcodeItem b(&list, 3);
        FixedBarcodeItem c(&list, 4, "X");
        FixedBarcodeItem d(&list, 2, "TOOLONG");
        b.SetValue(CString("Z"));
        QCOMPARE(list.TotalWidth(), 11);
        CMemoryBlock block;
        block.Append("pre");
        list.OutputToMemoryBlock(block);
        QCOMPARE(block.data(), QByteArray("pre01Z  X   TO"));
        c.SetAllCharsTo('0');
        block.Init();
        list.OutputToMemoryBlock(block);
        block.Append("-EODxyz", 4);
        QCOMPARE(block.data(), QByteArray("01Z  0000TO-EOD"));
    }

    void archiveKeepsBarcodesApart()
    {
        QByteArray archive;
        {
            QBuffer buf(&archive);
            buf.open(QIODevice::WriteOnly);
            MyDataStream out(&buf);
            CMemoryBlock one, two, empty;
            one.Append("AB-EOD");
            two.Append("CDE-EOD");
            one.WriteToT1BarcodeArchive(out);
            empty.WriteToT1BarcodeArchive(out);
            two.WriteToT1BarcodeArchive(out);
        }
        QBuffer buf(&archive);
        buf.open(QIODevice::ReadOnly);
        MyDataStream in(&buf);
        QByteArray text;
        QVERIFY(CMemoryBlock::ReadFromT1BarcodeArchive(in, text));
        QCOMPARE(text, QByteArray("AB-EOD"));
        QVERIFY(CMemoryBlock::ReadFromT1BarcodeArchive(in, text));
        QCOMPARE(text, QByteArray());
        QVERIFY(CMemoryBlock::ReadFromT1BarcodeArchive(in, text));
        QCOMPARE(text, QByteArray("CDE-EOD"));
        QVERIFY(!CMemoryBlock::ReadFromT1BarcodeArchive(in, text));
    }

    void cut_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("19.99 cents") << 19.99 * 100 << 1999LL;
        QTest::newRow("-19.99 cents") << -19.99 * 100 << -1999LL;
        QTest::newRow("0.57 basis points") << 0.57 * 10000 << 5700LL;
        QTest::newRow("52.75") << 52.75 << 52LL;
        QTest::newRow("-35.9") << -35.9 << -35LL;
        QTest::newRow("0.9999") << 0.9999 << 0LL;
        QTest::newRow("zero") << 0.0 << 0LL;
    }
    void cut()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, expected);
        QCOMPARE(static_cast<qlonglong>(cutTowardZero(value)), expected);
    }

    void formatQDate()
    {
        CString out("x");
        FormatQDate(out, QDate(2024, 3, 7), 7);
        QCOMPARE(QString(out), QStringLiteral("0307"));
        FormatQDate(out, QDate(2024, 11, 30), 7);
        QCOMPARE(QString(out), QStringLiteral("1130"));
        FormatQDate(out, QDate(), 7);
        QVERIFY(out.IsEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBarcodeItems)
#include "tst_barcodeitems.moc"
