#include <QtTest>
#include <QCoreApplication>
#include "BwClock.h"
#include "BwUtils.h"
#include "CPostCodeInfo.h"

class TestBwUtils : public QObject
{
    Q_OBJECT
private slots:
    void checkSin_data()
    {
        QTest::addColumn<QByteArray>("sin");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << QByteArray("046454286") << true;
        QTest::newRow("valid2") << QByteArray("130692544") << true;
        QTest::newRow("bad check digit") << QByteArray("046454287") << false;
        QTest::newRow("eight digits") << QByteArray("04645428") << false;
        QTest::newRow("ten digits") << QByteArray("0464542860") << false;
        QTest::newRow("blanks") << QByteArray(" 046454286") << false;
        QTest::newRow("separators") << QByteArray("046-454-286") << false;
        QTest::newRow("letters") << QByteArray("04645428a") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("embedded nul") << QByteArray("046454286\0"
                                                    "1",
                                                    11)
                                      << false;
    }
    void checkSin()
    {
        QFETCH(QByteArray, sin);
        QFETCH(bool, valid);
        QCOMPARE(CheckSIN(sin), valid);
        QCOMPARE(CheckSIN(QString::fromLatin1(sin.constData(), sin.size())), valid);
    }

    void validFilename_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "John_Smith"
                               << "John_Smith";
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c";
        QTest::newRow("reserved") << "a:*?\"<>|b"
                                  << "a_______b";
        QTest::newRow("control") << QString("a\nb\tc") + QChar(0x85) << "a_b_c_";
        QTest::newRow("traversal") << "../../etc/passwd"
                                   << "_.._etc_passwd";
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("dotdot") << ".."
                                << "_";
        QTest::newRow("hidden") << ".profile"
                                << "profile";
        QTest::newRow("trailing dots") << "name. . "
                                       << "name";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("accents kept") << QString::fromUtf8("Zoë_Côté") << QString::fromUtf8("Zoë_Côté");
    }
    void validFilename()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(QString(makeValidFilename(in)), out);
    }
    void validFilenameIsBounded()
    {
        const QString longName(300, QChar(0x00e9)); // two bytes each in UTF-8
        const QString r = makeValidFilename(longName);
        QVERIFY(r.toUtf8().size() <= 240);
        QCOMPARE(r, QString(120, QChar(0x00e9)));
    }

    void stringToDouble_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("int") << QByteArray("42") << 42.0;
        QTest::newRow("fraction") << QByteArray("1234.56") << 1234.56;
        QTest::newRow("blanks") << QByteArray("  7.5  ") << 7.5;
        QTest::newRow("negative") << QByteArray("-0.25") << -0.25;
        QTest::newRow("plus") << QByteArray("+3") << 3.0;
        QTest::newRow("groups") << QByteArray("1,234,567.89") << 1234567.89;
        QTest::newRow("dollar") << QByteArray("-$12.50") << -12.5;
        QTest::newRow("leading dot") << QByteArray(".5") << 0.5;
        QTest::newRow("exponent") << QByteArray("1.5e3") << 1500.0;
        QTest::newRow("trailing junk") << QByteArray("12abc") << 12.0;
        QTest::newRow("bare e") << QByteArray("2e") << 2.0;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("blank only") << QByteArray("   ") << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << 0.0;
        QTest::newRow("sign only") << QByteArray("-") << 0.0;
        QTest::newRow("leading comma") << QByteArray(",5") << 0.0;
        QTest::newRow("overflow") << QByteArray("1e999") << 0.0;
        QTest::newRow("nan text") << QByteArray("nan") << 0.0;
    }
    void stringToDouble()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        QCOMPARE(myStringToDouble(text), value);
        QCOMPARE(myStringToDouble(QString::fromUtf8(text)), value);
    }
    void stringToDoubleIgnoresLocale()
    {
        const QByteArray old = setlocale(LC_NUMERIC, nullptr);
        if (!setlocale(LC_NUMERIC, "fr_CA.UTF-8") && !setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no locale with a decimal comma installed");
        const double v = myStringToDouble("2.75");
        setlocale(LC_NUMERIC, old.constData());
        QCOMPARE(v, 2.75);
    }

    void division_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("r");
        QTest::newRow("plain") << 10.0 << 4.0 << 0.0 << 2.5;
        QTest::newRow("zero divisor") << 10.0 << 0.0 << 7.0 << 7.0;
        QTest::newRow("negative zero") << 10.0 << -0.0 << 1.0 << 1.0;
        QTest::newRow("tiny divisor") << 1.0 << 0.5e-3 << 0.0 << 2000.0;
        QTest::newRow("days ratio") << 183.0 << 366.0 << 0.0 << 0.5;
    }
    void division()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, r);
        QCOMPARE(div(a, b, c), r);
    }

    void daysInCanada_data()
    {
        QTest::addColumn<QDate>("entry");
        QTest::addColumn<QDate>("departure");
        QTest::addColumn<int>("days");
        QTest::newRow("whole year") << QDate() << QDate() << 366;
        QTest::newRow("entered 31 Dec") << QDate(2024, 12, 31) << QDate() << 1;
        QTest::newRow("entered 1 Jul") << QDate(2024, 7, 1) << QDate() << 184;
        QTest::newRow("left 1 Jan") << QDate() << QDate(2024, 1, 1) << 1;
        QTest::newRow("in and out") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 31;
        QTest::newRow("entered earlier year") << QDate(2020, 5, 5) << QDate() << 366;
        QTest::newRow("left next year") << QDate() << QDate(2025, 2, 1) << 366;
        QTest::newRow("entered next year") << QDate(2025, 1, 1) << QDate() << 0;
        QTest::newRow("left earlier year") << QDate() << QDate(2023, 12, 31) << 0;
        QTest::newRow("left then back") << QDate(2024, 12, 1) << QDate(2024, 1, 31) << 62;
    }
    void daysInCanada()
    {
        QFETCH(QDate, entry);
        QFETCH(QDate, departure);
        QFETCH(int, days);
        QCOMPARE(DaysInCanadaInTaxYear(2024, entry, departure), days);
    }

    void smallHelpers()
    {
        QCOMPARE(GetDaysInYear(2024), 366);
        QCOMPARE(GetDaysInYear(2023), 365);
        QCOMPARE(GetDaysInYear(1900), 365);
        QCOMPARE(QString(GetPureDigitStr(" 046-454 286x")), QStringLiteral("046454286"));
        QCOMPARE(QString(GetPureDigitStr(QString::fromUtf8("١٢3"))), QStringLiteral("3")); // ASCII digits only

        const BwClock::FixedTime clock(QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)));
        CString t;
        GetCurTime(t, 0);
        QCOMPARE(QString(t), QStringLiteral("2024-02-29 00:00:01"));
        QCOMPARE(QString(getCurTimeStr()), QStringLiteral("2024-02-29 00:00:01"));
    }

    // A fixed moment holds for every thread until its scope ends, and a
    // nested one gives the outer one back.
    void clockFixedForEveryThread()
    {
        const QDateTime outer(QDate(2025, 1, 2), QTime(3, 4, 5));
        const QDateTime inner(QDate(2025, 6, 7), QTime(8, 9, 10));
        {
            const BwClock::FixedTime a(outer);
            {
                const BwClock::FixedTime b(inner);
                QDateTime seen;
                QScopedPointer<QThread> worker(QThread::create([&seen] { seen = BwClock::now(); }));
                worker->start();
                QVERIFY(worker->wait(30000));
                QCOMPARE(seen, inner);
                QCOMPARE(BwClock::today(), QDate(2025, 6, 7));
            }
            QCOMPARE(BwClock::now(), outer);
        }
        QVERIFY(BwClock::now().isValid());
        QVERIFY(BwClock::now() != outer);
    }

    void email_data()
    {
        QTest::addColumn<QString>("addr");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "jo.smith@example.ca" << true;
        QTest::newRow("plus and sub") << "a+b@mail.example.co.uk" << true;
        QTest::newRow("no at") << "jo.example.ca" << false;
        QTest::newRow("two at") << "a@b@example.ca" << false;
        QTest::newRow("no dot in domain") << "jo@localhost" << false;
        QTest::newRow("blank") << "jo smith@example.ca" << false;
        QTest::newRow("double dot") << "jo..smith@example.ca" << false;
        QTest::newRow("leading dot") << ".jo@example.ca" << false;
        QTest::newRow("hyphen label end") << "jo@example-.ca" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing newline") << "jo@example.ca\n" << false;
    }
    void email()
    {
        QFETCH(QString, addr);
        QFETCH(bool, valid);
        QCOMPARE(checkEmail(addr), valid);
        QCOMPARE(checkEmail(addr.toUtf8().constData()), valid);
    }

    void postCodeProvince_data()
    {
        QTest::addColumn<QString>("pc");
        QTest::addColumn<int>("prov");
        QTest::newRow("AB") << "T2P" << 1;
        QTest::newRow("BC") << "v6b 1a1" << 2;
        QTest::newRow("MB") << "R3C" << 3;
        QTest::newRow("NB") << "E1C" << 4;
        QTest::newRow("NL") << "A1C" << 5;
        QTest::newRow("NS") << "B3H" << 6;
        QTest::newRow("NT") << "X1A" << 7;
        QTest::newRow("NU") << "X0A" << 8;
        QTest::newRow("ON") << "M5V" << 9;
        QTest::newRow("ON P") << "P3A" << 9;
        QTest::newRow("PE") << "C1A" << 10;
        QTest::newRow("QC") << "H2X" << 11;
        QTest::newRow("SK") << "S4P" << 12;
        QTest::newRow("YT") << "Y1A" << 13;
        QTest::newRow("unused letter") << "D1A" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void postCodeProvince()
    {
        QFETCH(QString, pc);
        QFETCH(int, prov);
        QCOMPARE(CPostCodeInfo::instance().ProvFromPostCode(pc), prov);
    }

    void folders()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString deep = tmp.path() + "/a/b/c";
        QVERIFY(makeFolderExists(deep));
        QVERIFY(QFileInfo(deep).isDir());
        QVERIFY(makeFolderExists(deep)); // already there
        QVERIFY(!makeFolderExists(QString()));
        QFile f(tmp.path() + "/file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!makeFolderExists(f.fileName())); // a file is not a folder
        QVERIFY(!makeFolderExists(f.fileName() + "/sub"));
        QVERIFY(!showInFolder(tmp.path() + "/missing/x.r24"));
    }

    void libFilename()
    {
        const QString expected = QCoreApplication::applicationDirPath() + "/libwfprov_on.so";
        QCOMPARE(QString(getOSLibFilename("wfprov_on")), expected);
        CString out;
        getOSLibFilename("wfprov_on", out);
        QCOMPARE(QString(out), expected);
        QVERIFY(QFileInfo(out).isAbsolute());
        QVERIFY(getOSLibFilename("../evil").isEmpty());
        QVERIFY(getOSLibFilename("").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBwUtils)
#include "tst_bwutils.moc"
