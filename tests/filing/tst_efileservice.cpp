// The EFILE transmission of a T1 return against a loopback copy of the
// agency: the answers the parser reads, the failures and the result file
// under each combination of the two trace switches.
#include <QtTest>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include "CFilingResult.h"
#include "EfileService.h"
#include "FakeAgency.h"
#include "FilingTransport.h"
#include "KeywordMap.h"
#include "TabWndApp.h"

using Service = FakeAgency::Service;

namespace {

const char *const kPassword = "Ef1lePassw0rd";
const std::string kReturn = "<?xml version=\"1.0\"?>\r\n<t1:T1Return xmlns:t1=\"urn:t1\"><t1:L10100>5.00</t1:L10100>"
                            "</t1:T1Return>\r\n";

KeywordMap efileMap()
{
    KeywordMap map;
    map.set("efilerID", "A1234");
    map.set("efpasd", kPassword);
    map.set("dcn", "DCN1");
    map.set("ENOAFlag", "0");
    map.set("precntctcode", "2");
    map.set("postcntctcode", "2");
    map.set("firsttime", "0");
    map.set("origip", "10.1.1.1");
    return map;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray messages(const QString &holder, const QStringList &lines)
{
    QString out = "<" + holder + "><t1rsp:EnglishMessage>";
    for (const QString &l : lines)
        out += "<t1rsp:MessageText>" + l + "</t1rsp:MessageText>";
    return (out + "</t1rsp:EnglishMessage>").toUtf8();
}

// A refusal holding both a rejection and a processing error.
QByteArray refusal(const QString &code)
{
    const QByteArray rejection = messages("t1rsp:Rejection", {"Rejected"}) + "</t1rsp:Rejection>";
    const QByteArray processing = messages("t1rsp:ProcessingError", {"Not processed"})
                                  + "<t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>E77</t1rsp:ErrorCode>"
                                  + "<t1rsp:EnglishMessage><t1rsp:MessageText>It\xe2\x80\x99s late</t1rsp:MessageText>"
                                    "<t1rsp:MessageText>Try again</t1rsp:MessageText></t1rsp:EnglishMessage>"
                                    "</t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>";
    return FakeAgency::filingAnswer(Service::Efile, code, QString::fromUtf8(rejection + processing));
}

const QByteArray kEmptyBody = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv="
                              "\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><Other/></soapenv:Body>"
                              "</soapenv:Envelope>";

} // namespace

class TestEfileService : public QObject
{
    Q_OBJECT

    TabWndApp *app = nullptr;
    FakeAgency agency;

    QString resultFile() const
    {
        CString path;
        app->filingFilePath(path, 1);
        return path;
    }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        QVERIFY(app);
        QCOMPARE(app->initialize(), 0);
        QVERIFY2(agency.start(), qPrintable(agency.server().errorString()));
    }

    void init()
    {
        agency.pointHostsHere();
        agency.server().clearRequests();
        app->config().MODEDEBUG = false;
        app->config().FullLog = false;
        setFilingTransferTimeout(20000);
        QFile::remove(resultFile());
    }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("rc");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("resultCode");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("cv");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << 200 << FakeAgency::acceptedAnswer(Service::Efile, "0", "TN555", {"Received"}) << 0
                                  << true << "0"
                                  << "TN555"
                                  << "N"
                                  << ""
                                  << "Received";
        QTest::newRow("184: processing error only")
            << 200 << refusal("18401") << 0 << false << "18401"
            << ""
            << ""
            << "E77"
            << "Not processed<br/><br/>Error code: (E77)<br/><br/>Error Message:<br/>It's late<br/>Try again";
        QTest::newRow("other code: rejection only") << 200 << refusal("500") << 0 << false << "500"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "Rejected<br/>";
        QTest::newRow("service unavailable") << 200 << FakeAgency::availabilityAnswer("132") << 0 << false << "132"
                                             << ""
                                             << ""
                                             << ""
                                             << "132 means EFile system is not operational at this time.";
        QTest::newRow("fault") << 500 << FakeAgency::faultAnswer("Bad return") << 190 << false << "untouched"
                               << ""
                               << ""
                               << ""
                               << "Bad return";
        QTest::newRow("fault without text") << 500 << FakeAgency::faultAnswer("") << 190 << false << "untouched"
                                            << ""
                                            << ""
                                            << ""
                                            << "XML fault error, no details.";
        QTest::newRow("nothing known") << 200 << kEmptyBody << 111 << false << "-1"
                                       << ""
                                       << ""
                                       << ""
                                       << "Efile error, no response, nor fault error";
        QTest::newRow("garbage") << 200 << FakeAgency::garbageAnswer() << 113 << false << "-1"
                                 << ""
                                 << ""
                                 << "response error"
                                 << "";
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        agency.server().setAnswer(FakeAgency::efilePath, FakeAgency::soap(answer, status));
        KeywordMap map = efileMap();
        CFilingResult r(1);
        r.resultCode = "untouched";
        QTEST(sendEfileReturn(map, kReturn, &r), "rc");
        QTEST(r.accepted, "accepted");
        QTEST(QString(r.resultCode), "resultCode");
        QTEST(QString(r.confirmationNumber), "confirmation");
        QTEST(QString(r.cvIndicator), "cv");
        QTEST(QString(r.errorText), "errorText");
        QTEST(QString(r.message), "message");

        const auto req = agency.server().lastRequest();
        QCOMPARE(req.path, QString(FakeAgency::efilePath));
        QVERIFY(req.body.contains("<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"));
        QVERIFY(req.body.contains(QByteArray("<ef:PasswordID>") + kPassword));
        QVERIFY(req.body.contains("<t1:L10100>5.00</t1:L10100>"));
    }

    void failures()
    {
        KeywordMap map = efileMap();
        CFilingResult notBuilt(1);
        QCOMPARE(sendEfileReturn(map, "<t1:T1Return>", &notBuilt), 104);
        QCOMPARE(readFile(resultFile()), QByteArray("Efile request creation failed.\n"));
        QCOMPARE(agency.server().requestCount(), 0);

        FakeHttpsServer closed;
        QVERIFY(closed.start());
        const QString gone = closed.hostPort();
        closed.stop();
        FakeAgency::pointHostsAt(gone);
        CFilingResult down(1);
        QCOMPARE(sendEfileReturn(map, kReturn, &down), 106);
        const QByteArray t = readFile(resultFile());
        QVERIFY2(t.startsWith(gone.toUtf8() + "\n") && t.endsWith("\nEFile web service failed.\n"), t.constData());
    }

    void traceSwitches_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<bool>("fullLog");
        QTest::newRow("both off") << false << false;
        QTest::newRow("test mode") << true << false;
        QTest::newRow("full log") << false << true;
        QTest::newRow("both on") << true << true;
    }

    void traceSwitches()
    {
        QFETCH(bool, testing);
        QFETCH(bool, fullLog);
        app->config().MODEDEBUG = testing;
        app->config().FullLog = fullLog;
        QFile::remove(resultFile());
        const QByteArray answer = FakeAgency::acceptedAnswer(Service::Efile, "0", "TN1", {"Received"});
        agency.server().setAnswer(FakeAgency::efilePath, FakeAgency::soap(answer));
        KeywordMap map = efileMap();
        CFilingResult r(1);
        QCOMPARE(sendEfileReturn(map, kReturn, &r), 0);
        const QByteArray t = readFile(resultFile());
        QVERIFY(!t.contains(kPassword));
        if (!testing && !fullLog) {
            const QByteArray host = agency.server().hostPort().toUtf8() + "\n";
            QVERIFY2(t.startsWith(host) && t.endsWith("\nReceived\n"), t.constData());
            QCOMPARE(t.count('\n'), 3);
            return;
        }
        QVERIFY2(t.startsWith("<?xml"), t.constData());
        QCOMPARE(t.count("<ef:PasswordID>********</ef:PasswordID>"), 2);
        if (fullLog)
            QVERIFY2(t.endsWith("</soapenv:Envelope>\n" + answer + ".\n\nReceived\n")
                         || t.endsWith("</soapenv:Envelope>" + answer + ".\n\nReceived\n"),
                     t.right(300).constData());
        else
            QVERIFY2(!t.contains("Received") && t.trimmed().endsWith("</soapenv:Envelope>"), t.constData());
    }

    // Last: nothing the run wrote holds the password.
    void noPasswordInRunFolder()
    {
        QDirIterator it(app->runPath(), QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!readFile(path).contains(kPassword), qPrintable(path));
            ++files;
        }
        QVERIFY(files > 0);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestEfileService tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app);
    return rc;
}
#include "tst_efileservice.moc"
