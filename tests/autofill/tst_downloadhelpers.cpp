// The hashing, encoding, CSV and name helpers that the download services
// build on.
#include <QtTest>

#include "BwCrypto.h"
#include "BwUtils.h"
#include "FormTables.h"

class TestDownloadHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Published test vectors (FIPS 180 "abc", RFC 4231 case 2).
    void hashes()
    {
        SHA256 sha;
        QCOMPARE(QString::fromStdString(sha(std::string("abc"))),
                 QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        SHA1 sha1;
        sha1.add("abc", 3);
        QCOMPARE(sha1.digest().toHex(), QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
        unsigned char mac[32];
        const std::string message = "what do ya want for nothing?";
        hmacSha256(message.data(), message.size(), "Jefe", 4, mac);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mac), 32).toHex(),
                 QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    }

    void base64_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("one pad") << QByteArray("ab") << "YWI=";
        QTest::newRow("two pads") << QByteArray("a") << "YQ==";
        QTest::newRow("binary") << QByteArray("\xff\x00\xfe", 3) << "/wD+";
    }
    void base64()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        std::string out = "old";
        Base64encode(out, bytes.constData(), size_t(bytes.size()));
        QCOMPARE(QString::fromStdString(out), expected);
    }

    void url_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("unreserved") << QByteArray("aZ09-._~") << QByteArray("aZ09-._~");
        QTest::newRow("path") << QByteArray("/gol-ged/awsc") << QByteArray("%2Fgol-ged%2Fawsc");
        QTest::newRow("space plus equals") << QByteArray("a b+c=") << QByteArray("a%20b%2Bc%3D");
        QTest::newRow("utf-8") << QByteArray("\xc3\xa9") << QByteArray("%C3%A9");
    }
    void url()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, encoded);
        QCOMPARE(QByteArray::fromStdString(urlEncode(plain.toStdString())), encoded);
        QCOMPARE(QByteArray::fromStdString(urlDecode(encoded.toStdString())), plain);
    }
    void urlDecodeLeavesBrokenEscapes()
    {
        QCOMPARE(QString::fromStdString(urlDecode("a%2")), QStringLiteral("a%2"));
        QCOMPARE(QString::fromStdString(urlDecode("%zz%2b")), QStringLiteral("%zz+"));
    }

    void csv_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines"); // cells joined by '|'
        QTest::newRow("crlf lines") << QByteArray("a,b\r\nc,d\r\n") << QStringList{"a|b", "c|d"};
        QTest::newRow("last line without end") << QByteArray("a,b\nc") << QStringList{"a|b", "c"};
        QTest::newRow("quoted comma and quote")
            << QByteArray("\"x,y\",\"say \"\"hi\"\"\"\n") << QStringList{"x,y|say \"hi\""};
        QTest::newRow("line break in a cell") << QByteArray("1,\"\r\nBC\",3\r\n") << QStringList{"1|\r\nBC|3"};
        QTest::newRow("blanks kept, empty cells") << QByteArray("PFRA  ,,\n") << QStringList{"PFRA  ||"};
    }
    void csv()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        std::vector<std::vector<std::string>> rows;
        QCOMPARE(ParseCSV(text.toStdString(), rows), lines.size());
        QStringList got;
        for (const auto &row : rows) {
            QStringList cells;
            for (const auto &c : row)
                cells << QString::fromStdString(c);
            got << cells.join('|');
        }
        QCOMPARE(got, lines);
    }

    void endings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("expected");
        QTest::newRow("prefixed") << "ns2:TaxYear"
                                  << "TaxYear" << false << true;
        QTest::newRow("case counts") << "ns2:taxyear"
                                     << "TaxYear" << false << false;
        QTest::newRow("case ignored") << "ns2:taxyear"
                                      << "TaxYear" << true << true;
        QTest::newRow("longer ending") << "Year"
                                       << "TaxYear" << false << false;
    }
    void endings()
    {
        QFETCH(QString, text);
        QFETCH(QString, ending);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, expected);
        QCOMPARE(stringEndwith(text.toUtf8().constData(), ending.toUtf8().constData(), ignoreCase), expected);
    }

    void province_data()
    {
        QTest::addColumn<QString>("abbr");
        QTest::addColumn<int>("expected");
        QTest::newRow("ON") << "ON" << int(PROV_ON);
        QTest::newRow("lower, blanks") << " bc " << int(PROV_BC);
        QTest::newRow("unknown") << "ZZ" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void province()
    {
        QFETCH(QString, abbr);
        QFETCH(int, expected);
        QCOMPARE(getProvince(abbr.toUtf8().constData()), expected);
    }
};

QTEST_GUILESS_MAIN(TestDownloadHelpers)
#include "tst_downloadhelpers.moc"
