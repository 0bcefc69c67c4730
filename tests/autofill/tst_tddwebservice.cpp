// The agency download client: WS-Security credentials and digest, the Stage
// and Get requests filled from the byte-exact templates, the kind table,
// the busy flag, tokens and progress reports.
#include <QtTest>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "BwClock.h"
#include "BwCrypto.h"
#include "TabWndApp.h"
#include "TddProgressReceiver.h"
#include "BwXml.h"
#include "TddWebService.h"

namespace {

const char *const kAf095 = "AF095AF095AF095AF095AF095AF095AF";
const char *const kAfOther = "AFOTHERAFOTHERAFOTHERAFOTHERAFOT";
const char *const kNoa095 = "NOA095NOA095NOA095NOA095NOA095NO";
const char *const kNoaOther = "NOAOTHERNOAOTHERNOAOTHERNOAOTHER";

// The envelope start shared by the four templates; enc is the encoding text.
QByteArray head(const char *enc)
{
    return QByteArray("<?xml version=\"1.0\" encoding =\"") + enc
           + "\"?>\r\n"
             "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
             "<S:Header>\r\n"
             "<wsse:Security S:mustUnderstand=\"1\" "
             "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\">\r\n"
             "<wsse:UsernameToken "
             "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">\r\n"
             "\t<wsse:Username>$$(username)</wsse:Username>\r\n"
             "\t<wsse:Password "
             "Type=\"http://docs.oasis-open.org/wss/2004/01/"
             "oasis-200401-wss-username-token-profile-1.0#PasswordDigest\">$$(digest)</wsse:Password>\r\n"
             "\t<wsse:Nonce "
             "EncodingType=\"http://docs.oasis-open.org/wss/2004/01/"
             "oasis-200401-wss-soap-message-security-1.0#Base64Binary\">$$(nonce)</wsse:Nonce>\r\n"
             "\t<wsu:Created>$$(timestamp)</wsu:Created>\r\n"
             "</wsse:UsernameToken>\r\n"
             "</wsse:Security>\r\n"
             "</S:Header>  \r\n"
             "<S:Body>\r\n";
}

const QByteArray kAfNs = "xmlns=\"http://www.cra-arc.gc.ca/xmlns/tdd/2-9-2\" "
                         "xmlns:ns2=\"http://www.cra-arc.gc.ca/xmlns/ccms/1-0-0\"";
const QByteArray kNoaNs = "xmlns=\"http://www.cra-arc.gc.ca/xmlns/tdd/noa/1-2-0\" "
                          "xmlns:ns2=\"http://www.cra-arc.gc.ca/xmlns/tdd/2-1-0\" "
                          "xmlns:ns1=\"http://www.cra-arc.gc.ca/xmlns/tdd/noa/1-2-0\"";

QByteArray resource(const char *path)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString between(const std::string &text, const char *open, const char *close)
{
    const QString t = QString::fromStdString(text);
    const int a = t.indexOf(QLatin1String(open));
    const int b = a < 0 ? -1 : t.indexOf(QLatin1String(close), a + int(qstrlen(open)));
    return b < 0 ? QString() : t.mid(a + int(qstrlen(open)), b - a - int(qstrlen(open)));
}

class Recorder : public TddProgressReceiver
{
public:
    bool enabled = true;
    QList<QPair<int, int>> reports;
    bool isEnabled() const override { return enabled; }
    void setProgress(int value, int detail) override { reports.append({value, detail}); }
    QList<QByteArray> enteredSins() const override { return {"046454286"}; }
    void setSavedCount(int) override {}
    void addNoticeMessage(const QString &) override {}
};

} // namespace

class TestTddWebService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CT1AppConfig &c = AppServices::instance()->config();
        c.tddPassword095 = kAf095;
        c.tddPasswordOther = kAfOther;
        c.noaPassword095 = kNoa095;
        c.noaPasswordOther = kNoaOther;
    }

    void digestOfKnownInput()
    {
        std::string digest, nonceElement;
        makePasswordDigest("0123456789ABCDEFGHIJKLMNOPQRSTUV", "2024-01-01T00:00:00Z", "abcdefghijklmnop", digest);
        QCOMPARE(QString::fromStdString(digest), QStringLiteral("cx2EQwto9lhQe4dRW3G4BXH33nI="));
        Base64encode(nonceElement, "abcdefghijklmnop", 16);
        QCOMPARE(QString::fromStdString(nonceElement), QStringLiteral("YWJjZGVmZ2hpamtsbW5vcA=="));
    }

    void nonceIsFreshAndOfItsAlphabet()
    {
        const std::string a = makeWsseNonce(), b = makeWsseNonce();
        QVERIFY(a != b);
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]{16}$")).match(QString::fromStdString(a)).hasMatch());
    }

    // The password by software code (any case) and kind; the user name takes
    // the code as configured and the kind's suffix.
    void credentials_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("095 auto-fill") << "095" << 1 << "095N" << kAf095;
        QTest::newRow("095 notices") << "095" << 2 << "095U" << kNoa095;
        QTest::newRow("097 auto-fill") << "097" << 1 << "097N" << kAfOther;
        QTest::newRow("097 notices") << "097" << 2 << "097U" << kNoaOther;
        QTest::newRow("empty code") << "" << 1 << "N" << kAfOther;
        QTest::newRow("kind 0 is notices") << "095" << 0 << "095U" << kNoa095;
        QTest::newRow("kind 7 is notices") << "097" << 7 << "097U" << kNoaOther;
    }
    void credentials()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, user);
        QFETCH(QString, password);
        AppServices::instance()->config().NetfileSoftwareCode = code;
        std::string u, p;
        makeWsseCredentials(short(kind), u, p);
        QCOMPARE(QString::fromStdString(u), user);
        QCOMPARE(QString::fromStdString(p), password);
    }
    // The templates, byte for byte.
    void templateBytes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("tdd001") << ":/tdd/tdd/tdd001.xmt"
                                << head("ISO-8859-1") + "    <$$(tagstage) " + kAfNs
                                       + ">\r\n\t<TaxYear>$$(taxyear)</TaxYear>\r\n";
        QTest::newRow("tdd004") << ":/tdd/tdd/tdd004.xmt"
                                << head("ISO-8859-1") + "    <$$(tagdata) " + kAfNs
                                       + ">\r\n\t<TokenIdentifier>$$(tokenA)</TokenIdentifier>\r\n"
                                         "\t<TaxYear>$$(taxyear)</TaxYear>\r\n    </$$(tagdata)>\r\n</S:Body>\r\n"
                                         "</S:Envelope>\r\n";
        QTest::newRow("noa001") << ":/tdd/tdd/noa001.xmt"
                                << head("UTF-8") + "\t<$$(tagstage) " + kNoaNs
                                       + ">\r\n\t<TaxYear>$$(taxyear)</TaxYear>\r\n";
        QTest::newRow("noa004") << ":/tdd/tdd/noa004.xmt"
                                << head("UTF-8") + "\t<$$(tagdata) " + kNoaNs
                                       + ">\r\n\t<TokenIdentifier>$$(tokenA)</TokenIdentifier>\r\n"
                                         "\t<TaxYear>$$(taxyear)</TaxYear>\r\n\t</$$(tagdata)>\r\n</S:Body>\r\n"
                                         "</S:Envelope>\r\n";
    }
    void templateBytes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        TddWebService service; // binds the resources
        QCOMPARE(resource(path.toLatin1().constData()), expected);
    }

    // What each kind fills in; any kind but 1 is the notice service.
    void kindTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("get");
        QTest::addColumn<QString>("production");
        QTest::addColumn<QString>("testing");
        QTest::addColumn<QString>("auth");
        QTest::newRow("1") << 1 << "StageTDDNetfile"
                           << "GetTDDNetfile"
                           << "/TaxDataDeliveryService"
                           << "/CertTestDeliveryService"
                           << "/gol-ged/awsc/tdd/ws";
        for (int kind : {2, 0, -1, 3})
            QTest::newRow(qPrintable(QString::number(kind))) << kind << "StageNOA"
                                                             << "GetNOA"
                                                             << "/NoticeOfAssessmentService"
                                                             << "/CertTestNOAService"
                                                             << "/gol-ged/awsc/tdd/ws/noa";
    }
    void kindTable()
    {
        QFETCH(int, kind);
        QFETCH(QString, stage);
        QFETCH(QString, get);
        QFETCH(QString, production);
        QFETCH(QString, testing);
        QFETCH(QString, auth);
        const TddServiceKindInfo &info = tddServiceKindInfo(kind);
        QCOMPARE(QString(info.productionPath), production);
        QCOMPARE(QString(info.testingPath), testing);
        QCOMPARE(QString(info.authPath), auth);

        AppServices::instance()->config().NetfileSoftwareCode = "097";
        TddWebService service;
        std::string stageRequest, getRequest;
        QCOMPARE(service.buildStageRequest("2024", short(kind), stageRequest), 0);
        QCOMPARE(service.buildGetRequest("2024", short(kind), "TOKEN-1", getRequest), 0);
        const QString s = QString::fromStdString(stageRequest), g = QString::fromStdString(getRequest);
        QVERIFY(s.contains("<" + stage + " xmlns="));
        QVERIFY(s.endsWith("\t<TaxYear>2024</TaxYear>\r\n"));
        QVERIFY(g.contains("<" + get + " xmlns="));
        QVERIFY(g.contains("</" + get + ">\r\n</S:Body>"));
        QVERIFY(g.contains("<TokenIdentifier>TOKEN-1</TokenIdentifier>"));
        QCOMPARE(between(stageRequest, "<wsse:Username>", "<"), kind == 1 ? QString("097N") : QString("097U"));
        // Nothing secret goes out: the digest stands in for the password.
        for (const char *secret : {kAf095, kAfOther, kNoa095, kNoaOther}) {
            QVERIFY(!s.contains(QLatin1String(secret)));
            QVERIFY(!g.contains(QLatin1String(secret)));
        }
    }

    // Each request has its own created time, nonce and digest, and the digest
    // is the one of what the request carries.
    void requestsBuiltApartDiffer()
    {
        AppServices::instance()->config().NetfileSoftwareCode = "097";
        TddWebService service;
        std::string first, second;
        {
            BwClock::FixedTime t(QDateTime(QDate(2025, 3, 1), QTime(10, 0, 0), Qt::UTC));
            QCOMPARE(service.buildGetRequest("2024", 1, "tok", first), 0);
        }
        {
            BwClock::FixedTime t(QDateTime(QDate(2025, 3, 1), QTime(10, 0, 1), Qt::UTC));
            QCOMPARE(service.buildGetRequest("2024", 1, "tok", second), 0);
        }
        QCOMPARE(between(first, "<wsu:Created>", "<"), QStringLiteral("2025-03-01T10:00:00Z"));
        QCOMPARE(between(second, "<wsu:Created>", "<"), QStringLiteral("2025-03-01T10:00:01Z"));
        QVERIFY(between(first, "Base64Binary\">", "<") != between(second, "Base64Binary\">", "<"));
        QVERIFY(between(first, "PasswordDigest\">", "<") != between(second, "PasswordDigest\">", "<"));

        const std::string nonce =
            QByteArray::fromBase64(between(first, "Base64Binary\">", "<").toLatin1()).toStdString();
        std::string digest;
        makePasswordDigest(kAfOther, "2025-03-01T10:00:00Z", nonce, digest);
        QCOMPARE(between(first, "PasswordDigest\">", "<"), QString::fromStdString(digest));
    }

    // A token that holds U+0000 or U+0001 (however it got there) never
    // leaves a Get request that does not parse.
    void getRequestWithControlCharacters()
    {
        TddWebService service;
        for (const char *token : {"tok\x01"
                                  "en",
                                  "to\x1f"
                                  "ken"}) {
            std::string request;
            QCOMPARE(service.buildGetRequest("2024", 1, token, request), 0);
            QVERIFY(isWellFormedXml(QByteArray::fromStdString(request)));
            QVERIFY(QString::fromStdString(request).contains("<TokenIdentifier>token</TokenIdentifier>"));
        }
        std::string request;
        QCOMPARE(service.buildGetRequest("2024", 1, std::string("tok\0en", 6), request), 0);
        QVERIFY(QString::fromStdString(request).contains("<TokenIdentifier>token</TokenIdentifier>"));
    }

    void yearThatIsNotANumber()
    {
        TddWebService service;
        service.setServiceKind("20x4", 2);
        QCOMPARE(service.taxYear(), 0);
        QCOMPARE(QString(service.taxYearText()), QStringLiteral("20x4"));
        QCOMPARE(service.serviceKind(), short(2));
        std::string request;
        QCOMPARE(service.buildStageRequest(service.taxYearText(), service.serviceKind(), request), 0);
        QVERIFY(QString::fromStdString(request).contains("<TaxYear>20x4</TaxYear>"));
        service.setServiceKind("2024", 1);
        QCOMPARE(service.taxYear(), 2024);
    }

    void busyFlagIsClaimedOnce()
    {
        TddWebService service;
        QVERIFY(!service.isBusy());
        QVERIFY(service.setBusy());
        QVERIFY(!service.setBusy());
        QVERIFY(service.isBusy());
        service.clearBusy();
        QVERIFY(service.setBusy());
        service.reset();
        QVERIFY(!service.isBusy());
    }

    void token_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("tooShort");
        QTest::newRow("plain") << "abcdef"
                               << "abcdef" << false;
        QTest::newRow("encoded") << "ab%2Bc%2F%3D%3D"
                                 << "ab+c/==" << false;
        QTest::newRow("short once decoded") << "a%3D%3D%3D"
                                            << "a===" << true;
        QTest::newRow("empty") << ""
                               << "" << true;
        // Never stored: the token before it stays.
        QTest::newRow("encoded NUL refused") << "abcdef%00gh"
                                             << "" << true;
        QTest::newRow("encoded U+0001 refused") << "abc%01defgh"
                                                << "" << true;
    }
    void token()
    {
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        QFETCH(bool, tooShort);
        TddWebService service;
        QCOMPARE(service.setToken(sent.toStdString()), tooShort);
        QCOMPARE(QString::fromStdString(service.browserToken()), stored);
    }

    void progressGoesOnlyToAnEnabledReceiver()
    {
        TddWebService service;
        Recorder r;
        QCOMPARE(service.reportProgress(5, 0), 1);
        service.attachReceiver(&r);
        QCOMPARE(service.reportProgress(10, 2), 0);
        r.enabled = false;
        QCOMPARE(service.reportProgress(20, 0), 1);
        QList<QByteArray> sins;
        QVERIFY(service.enteredSins(sins));
        QCOMPARE(sins, QList<QByteArray>{"046454286"});
        Recorder other;
        service.detachReceiver(&other); // not the attached one: stays
        QVERIFY(service.hasReceiver());
        service.detachReceiver(&r);
        QCOMPARE(service.reportProgress(30, 0), 1);
        QVERIFY(!service.setSavedCount(1));
        QCOMPARE(r.reports, (QList<QPair<int, int>>{{10, 2}}));
    }

    void lastOccurrence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("expected");
        QTest::newRow("several") << "ab_ab_ab"
                                 << "ab" << 6;
        QTest::newRow("only at start") << "ab____"
                                       << "ab" << -1;
        QTest::newRow("one") << "__ab__"
                             << "ab" << 2;
        QTest::newRow("case") << "__AB__"
                              << "ab" << -1;
        QTest::newRow("none") << "xyz"
                              << "ab" << -1;
    }
    void lastOccurrence()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, expected);
        QCOMPARE(findLastOccurrence(text.toStdString(), needle.toStdString()), expected);
    }

    // An answer that ends inside a UTF-8 sequence made TinyXML read past its
    // end (found by fuzzing): the reader calls it unreadable.
    void maskedSecrets_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("masked");
        QTest::newRow("digest and nonce")
            << QByteArray("<wsse:Username>095N</wsse:Username><wsse:Password Type=\"u#PasswordDigest\">dG9w=</wsse:"
                          "Password>\n<wsse:Nonce EncodingType=\"u#Base64Binary\">bm9u</wsse:Nonce><wsu:Created>t"
                          "</wsu:Created>")
            << QByteArray("<wsse:Username>095N</wsse:Username><wsse:Password Type=\"u#PasswordDigest\">****</wsse:"
                          "Password>\n<wsse:Nonce EncodingType=\"u#Base64Binary\">****</wsse:Nonce><wsu:Created>t"
                          "</wsu:Created>");
        QTest::newRow("text password, no prefix, other case")
            << QByteArray("<a><password>open sesame</password><NONCE>n</NONCE></a>")
            << QByteArray("<a><password>****</password><NONCE>****</NONCE></a>");
        QTest::newRow("'>' inside an attribute value")
            << QByteArray("<p:Nonce a='x>y'>n</p:Nonce>rest") << QByteArray("<p:Nonce a='x>y'>****</p:Nonce>rest");
        QTest::newRow("empty element, names that only begin alike")
            << QByteArray("<Nonce/><PasswordHint>h</PasswordHint><NonceCount>2</NonceCount>")
            << QByteArray("<Nonce/><PasswordHint>h</PasswordHint><NonceCount>2</NonceCount>");
        QTest::newRow("left open") << QByteArray("<x:Password>abc</x:PasswordX>def") << QByteArray("<x:Password>****");
        QTest::newRow("tag cut off") << QByteArray("<Nonce Type=\"a>") << QByteArray("<Nonce****");
    }
    void maskedSecrets()
    {
        QFETCH(QByteArray, text);
        QTEST(QByteArray::fromStdString(maskWsseSecrets(text.toStdString())), "masked");
    }

    void brokenUtf8Answer()
    {
        QFile f(QStringLiteral(WF_TEST_DATA_DIR "/fuzz/filing-answer-broken-utf8.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const std::string answer = f.readAll().toStdString();
        TddReply reply;
        QCOMPARE(parseTddReply(answer, "GetTDDNetfileResponse", "TokenIdentifier", reply), 1);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestTddWebService tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app);
    return rc;
}
#include "tst_tddwebservice.moc"
