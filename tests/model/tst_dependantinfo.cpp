#include <QtTest>
#include "CReservedArea.h"
#include "DependantInfoStruct.h"
#include "MyDataStream.h"
#include "ReturnFile.h"

namespace {
DependantRecord makeRecord(const QString &first, const QDate &birth, qint32 code, bool infirm)
{
    DependantRecord r;
    r.setFirstName(first);
    r.setSecondName(QStringLiteral("Tremblay"));
    r.birthDate = birth;
    r.code = code;
    r.flag = infirm ? kDepFlagInfirm : 0;
    r.amount = 1234.5678901234;
    r.text = QString::fromUtf8("note é");
    r.text2 = QStringLiteral("second");
    r.count = 2.6;
    return r;
}

QByteArray writeBlock(DependantInfoStruct &d)
{
    QByteArray bytes;
    MyDataStream out(&bytes, QIODevice::WriteOnly);
    [&] { QVERIFY(d.serilize(ReturnFile::kCurrentVersion, out)); }();
    return bytes;
}
} // namespace

class TestDependantInfo : public QObject
{
    Q_OBJECT
private slots:
    void reservedAreaRoundTrip()
    {
        CReservedArea a;
        a.setString(1, CString("pässword"));
        a.setString(2, CString("WRENFOLD-TAG-24"));
        a.setString(7, CString(""));
        QByteArray bytes;
        {
            MyDataStream out(&bytes, QIODevice::WriteOnly);
            QVERIFY(a.writeToArchive(out));
            out << quint32(0xCAFEBABE); // what follows must stay in place
        }
        MyDataStream in(bytes);
        CReservedArea b;
        b.setString(5, CString("stale"));
        QVERIFY(b.readFromArchive(in));
        quint32 tail = 0;
        in >> tail;
        QCOMPARE(tail, quint32(0xCAFEBABE));
        QVERIFY(in.atEnd());
        QCOMPARE(b, a);
        QCOMPARE(QString(b.getString(1)), QString::fromUtf8("pässword"));
        QVERIFY(b.getString(5).isEmpty());
        QVERIFY(b.getString(99).isEmpty());
    }

    void reservedAreaRefusesDamage_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("hugeCount");
        QTest::newRow("truncated") << 10 << false;
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("absurd count") << -1 << true;
    }
    void reservedAreaRefusesDamage()
    {
        QFETCH(int, cut);
        QFETCH(bool, hugeCount);
        CReservedArea a;
        a.setString(1, CString("secret"));
        QByteArray bytes;
        {
            MyDataStream out(&bytes, QIODevice::WriteOnly);
            a.writeToArchive(out);
        }
        if (hugeCount)
            bytes.replace(4, 4, QByteArray("\x7f\xff\xff\xff", 4));
        else
            bytes.truncate(cut);
        MyDataStream in(bytes);
        CReservedArea b;
        QVERIFY(!b.readFromArchive(in));
        QVERIFY(!in.ok());
        QVERIFY(b.isEmpty());
    }

    void dependantsRoundTrip()
    {
        DependantInfoStruct d;
        d.AllocData(DependantInfoStruct::kFamilyRecords);
        d[0] = makeRecord(QStringLiteral("Léa"), QDate(2015, 3, 4), kDepRelChild, false);
        d[3] = makeRecord(QStringLiteral("Marc"), QDate(1950, 1, 1), kDepRelParent, true);
        d[11].count = -0.0;
        const QByteArray bytes = writeBlock(d);

        MyDataStream in(bytes);
        DependantInfoStruct e;
        e.AllocData(3);
        e[0].code = 5;
        QVERIFY(e.serilize(ReturnFile::kCurrentVersion, in));
        QVERIFY(in.atEnd());
        QCOMPARE(e.GetCount(), DependantInfoStruct::kFamilyRecords);
        QVERIFY(e == d);
        QCOMPARE(e[0].getFirstName(), QStringLiteral("Léa"));
        QCOMPARE(e[0].birthDate, QDate(2015, 3, 4));
        QCOMPARE(e[3].amount, 1234.5678901234);
        QVERIFY(!e[5].birthDate.isValid());

        // Copy and equality see every member.
        DependantInfoStruct c = d;
        QVERIFY(c == d);
        c[3].text2 = QStringLiteral("changed");
        QVERIFY(c != d);
        c = d;
        c[0].flag |= 2;
        QVERIFY(c != d);
    }

    void dependantNamesAreCutAtCharacterBoundary()
    {
        DependantRecord r;
        const QString ascii(100, QLatin1Char('x'));
        r.setFirstName(ascii);
        QCOMPARE(r.getFirstName(), QString(79, QLatin1Char('x')));
        QCOMPARE(r.firstName[79], '\0');

        // 'é' is two bytes: 39 of them fill 78 bytes, the 40th would split.
        r.setSecondName(QString(50, QChar(0x00e9)));
        QCOMPARE(r.getSecondName(), QString(39, QChar(0x00e9)));

        DependantInfoStruct d;
        d.AllocData(1);
        d[0] = r;
        const QByteArray bytes = writeBlock(d);
        MyDataStream in(bytes);
        DependantInfoStruct e;
        QVERIFY(e.serilize(1, in));
        QCOMPARE(e[0].getFirstName(), QString(79, QLatin1Char('x')));
        QCOMPARE(e[0].getSecondName(), QString(39, QChar(0x00e9)));
    }

    void dependantsRefuseDamage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("truncated") << 0;
        QTest::newRow("huge count") << 1;
        QTest::newRow("bad magic") << 2;
        QTest::newRow("overlong name") << 3;
    }
    void dependantsRefuseDamage()
    {
        QFETCH(int, kind);
        DependantInfoStruct d;
        d.AllocData(DependantInfoStruct::kFamilyRecords);
        d[0] = makeRecord(QStringLiteral("Ann"), QDate(2010, 1, 1), kDepRelChild, true);
        QByteArray bytes = writeBlock(d);
        switch (kind) {
        case 0: bytes.chop(5); break;
        case 1: bytes.replace(4, 4, QByteArray("\x00\x10\x00\x00", 4)); break;
        case 2: bytes[0] = 'X'; break;
        case 3: {
            // First name length field right after magic and count: claim 200 bytes.
            QByteArray b;
            MyDataStream out(&b, QIODevice::WriteOnly);
            out << quint32(0x44455031) << quint32(1) << QByteArray(200, 'a');
            bytes = b;
            break;
        }
        }
        MyDataStream in(bytes);
        DependantInfoStruct e;
        e.AllocData(2);
        QVERIFY(!e.serilize(ReturnFile::kCurrentVersion, in));
        QVERIFY(!in.ok());
        QCOMPARE(e.GetCount(), 0);
    }

    void allocKeepsRecordsAndCaps()
    {
        DependantInfoStruct d;
        d.AllocData(2);
        d[1].code = kDepRelChild;
        d.AllocData(DependantInfoStruct::kFamilyRecords);
        QCOMPARE(d.GetCount(), DependantInfoStruct::kFamilyRecords);
        QCOMPARE(d[1].code, qint32(kDepRelChild));
        QVERIFY(d.GetData(DependantInfoStruct::kFamilyRecords) == nullptr);
        QVERIFY(d.GetData(-1) == nullptr);
        d.AllocData(100000);
        QCOMPARE(d.GetCount(), int(DependantInfoStruct::kMaxRecords));
        d.FreeData();
        QCOMPARE(d.GetCount(), 0);
        QCOMPARE(d.GetDepNumberBetweenAges(0, 200), 0);
    }

    void counts()
    {
        DependantInfoStruct d;
        d.AllocData(DependantInfoStruct::kFamilyRecords);
        // Ages are the tax year 2024 less the birth year.
        d[0] = makeRecord("a", QDate(2024, 12, 31), kDepRelChild, false);    // 0
        d[1] = makeRecord("b", QDate(2018, 1, 1), kDepRelChild, false);      // 6
        d[2] = makeRecord("c", QDate(2007, 6, 1), kDepRelGrandchild, true);  // 17, infirm
        d[3] = makeRecord("d", QDate(2006, 6, 1), kDepRelChild, false);      // 18
        d[4] = makeRecord("e", QDate(2000, 1, 1), kDepRelChild, true);       // 24, infirm
        d[5] = makeRecord("f", QDate(1950, 1, 1), kDepRelParent, true);      // 74, infirm
        d[6] = makeRecord("g", QDate(2014, 1, 1), kDepRelNieceNephew, true); // 10, infirm, not a child
        d[7] = makeRecord("h", QDate(), kDepRelChild, true);                 // no birth date, infirm
        d[8] = makeRecord("", QDate(2025, 2, 1), kDepRelChild, false);       // born after the year
        // 9..11 unused blank records.

        QCOMPARE(d.GetDepChildrenNumberBetweenAges(0, 5), 1);
        QCOMPARE(d.GetDepChildrenNumberBetweenAges(6, 17), 2);
        QCOMPARE(d.GetDepChildrenNumberBetweenAges(0, 17), 3);
        QCOMPARE(d.GetDepChildrenNumberBetweenAges(0, 18), 4);
        QCOMPARE(d.GetDepChildrenNumberBetweenAges_Infirm(0, 17, true), 1);
        QCOMPARE(d.GetDepChildrenNumberBetweenAges_Infirm(0, 17, false), 2);
        QCOMPARE(d.GetDepNumberBetweenAges(0, 6), 2);
        QCOMPARE(d.GetDepNumberBetweenAges(0, 18), 5);
        QCOMPARE(d.GetInfirmDependentNumberUnderAge18(), 2);
        QCOMPARE(d.GetInfirmDependantsNumberNotUnderAge(18), 2);
        QCOMPARE(d.GetInfirmDependantsNumberNotUnderAge(-1), 5);
        QCOMPARE(d.GetDepChildrenNumberForLine305(), 4); // a, b, c under 18 and infirm e
    }
};

QTEST_GUILESS_MAIN(TestDependantInfo)
#include "tst_dependantinfo.moc"
