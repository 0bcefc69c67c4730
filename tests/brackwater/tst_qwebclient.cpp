// The HTTPS client against the loopback fake server: what goes out, which
// answers count, and which failures throw.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>
#include <QTemporaryDir>

#include "FakeHttpsServer.h"
#include "QWebClient.h"

using Answer = FakeHttpsServer::Answer;

class TestQWebClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void formPostSendsItemsInOrder();
    void authorizationSchemes();
    void errorStatusWithBodyIsAnAnswer_data();
    void errorStatusWithBodyIsAnAnswer();
    void redirectIsNotFollowed();
    void timeoutThrows();
    void tricklingAnswerEndsByTheDeadline();
    void quietClientReturnsFalse();
    void connectionClosedEarlyThrows_data();
    void connectionClosedEarlyThrows();
    void certificateMustBeTrustedAndMatchHost_data();
    void certificateMustBeTrustedAndMatchHost();
    void plainHttpRefused();
    void multipartUpload();
    void multipartNamesAreEscaped();
    void downloadReplacesFileOnlyOnSuccess();
    void answerPastTheBoundIsNotRead_data();
    void answerPastTheBoundIsNotRead();

private:
    FakeHttpsServer m_server;
};

void TestQWebClient::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // As the configuration gives it: a path list, blank parts skipped.
    const QString list = QDir::listSeparator() + FakeHttpsServer::caCertificatePath() + QDir::listSeparator();
    QCOMPARE(QWebClient::setExtraCaCertificatesFromList(list), 1);
    QCOMPARE(QWebClient::extraCaCertificatePaths(), QStringList{FakeHttpsServer::caCertificatePath()});
}

void TestQWebClient::init()
{
    m_server.clearRequests();
}

void TestQWebClient::formPostSendsItemsInOrder()
{
    m_server.setAnswer("/form", Answer::text(200, "200 ok \xc3\xa9"));
    QWebClient client(m_server.url("/form").toUtf8().constData(), false);
    client.addQueryItem("zeta", "a b&c=d");
    client.addQueryItem("alpha", QString::fromUtf8("\xc3\xa9+/"));
    QString answer;
    QVERIFY(client.post(answer, nullptr));
    QCOMPARE(answer, QString::fromUtf8("200 ok \xc3\xa9"));
    QCOMPARE(client.lastStatus(), 200);

    QCOMPARE(m_server.requestCount(), 1);
    const auto req = m_server.lastRequest();
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.path, QString("/form"));
    QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(req.header("Authorization"), QByteArray());
    QCOMPARE(req.body, QByteArray("zeta=a%20b%26c%3Dd&alpha=%C3%A9%2B%2F"));
}

void TestQWebClient::authorizationSchemes()
{
    m_server.setAnswer("/api/x", Answer::json(200, "{}"));
    QString answer;
    {
        QWebClient client(m_server.url("/api/x"), false);
        QVERIFY(client.post(answer, QString("dXNlcjpwdw=="), "Basic"));
        QCOMPARE(m_server.lastRequest().header("Authorization"), QByteArray("Basic dXNlcjpwdw=="));
    }
    {
        // An empty token still goes out under its scheme.
        QWebClient client(m_server.url("/api/x"), false);
        QVERIFY(client.post(answer, QString(""), "Bearer"));
        QCOMPARE(m_server.lastRequest().header("Authorization"), QByteArray("Bearer"));
    }
}

void TestQWebClient::errorStatusWithBodyIsAnAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("answered");

    QTest::newRow("soap fault 500") << 500 << QByteArray("<soapenv:Fault>x</soapenv:Fault>") << true;
    QTest::newRow("404 page") << 404 << QByteArray("<html>gone</html>") << true;
    QTest::newRow("500 without body") << 500 << QByteArray() << false;
    QTest::newRow("204 no content") << 204 << QByteArray() << true;
}

void TestQWebClient::errorStatusWithBodyIsAnAnswer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, answered);

    m_server.setAnswer("/soap", Answer::xml(status, body));
    QWebClient client(m_server.url("/soap"), false);
    QString answer = "stale";
    const QByteArray request = QByteArray("<e>\xc3\xa9</e>");
    QCOMPARE(client.postSoapXML(request, "text/xml; charset=UTF-8", nullptr, nullptr, answer), answered);
    QCOMPARE(answer, QString::fromUtf8(body));
    QCOMPARE(client.lastStatus(), status);

    const auto req = m_server.lastRequest();
    QCOMPARE(req.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
    QCOMPARE(req.header("SOAPAction"), QByteArray());
    QCOMPARE(req.body, request);
}

void TestQWebClient::redirectIsNotFollowed()
{
    Answer moved = Answer::text(302, "moved");
    moved.headers.append({"Location", m_server.url("/elsewhere").toUtf8()});
    m_server.setAnswer("/old", moved);
    m_server.setAnswer("/elsewhere", Answer::text(200, "200 20991231"));

    QWebClient client(m_server.url("/old"), false);
    client.addQueryItem("kw1", "x");
    QString answer;
    QVERIFY(!client.post(answer));
    QVERIFY(answer.isEmpty());
    QCOMPARE(client.lastStatus(), 302);
    QCOMPARE(m_server.requestCount(), 1);
    QCOMPARE(m_server.lastRequest().path, QString("/old"));
}

void TestQWebClient::timeoutThrows()
{
    Answer slow = Answer::text(200, "late");
    slow.delayMs = 3000;
    m_server.setAnswer("/slow", slow);

    QWebClient client(m_server.url("/slow"), false);
    QCOMPARE(client.transferTimeout(), QWebClient::DefaultTimeoutMs);
    client.setTransferTimeout(300);
    QString answer;
    // Had the client waited, the late answer would have come as a success.
    QVERIFY_EXCEPTION_THROWN(client.post(answer), QWebClientError);
    QVERIFY(answer.isEmpty());
}

// One byte every 10 ms, 40 s for the whole answer: no wait between bytes
// comes near the 300 ms limit, yet both ways of posting end at it.
void TestQWebClient::tricklingAnswerEndsByTheDeadline()
{
    Answer slow = Answer::text(200, QByteArray(4000, 'x'));
    slow.dripMs = 10;
    m_server.setAnswer("/trickle", slow);

    QWebClient client(m_server.url("/trickle"), false);
    client.setTransferTimeout(300);
    QString answer;
    QVERIFY_EXCEPTION_THROWN(client.post(answer), QWebClientError);
    QVERIFY(answer.isEmpty());

    QNetworkAccessManager nam;
    QWebClient async(m_server.url("/trickle"), true);
    async.setTransferTimeout(300);
    QNetworkReply *reply = async.startPost(nam);
    QVERIFY(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(60000));
    QVERIFY(QWebClient::deadlinePassed(reply));
    QVERIFY(!QWebClient::answerTooLarge(reply));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    delete reply;
}

void TestQWebClient::quietClientReturnsFalse()
{
    Answer cut = Answer::text(200, "never");
    cut.closeAfterBytes = 0;
    m_server.setAnswer("/cut", cut);

    QWebClient client(m_server.url("/cut"), true);
    QString answer = "stale";
    QVERIFY(!client.post(answer));
    QVERIFY(answer.isEmpty());
    QVERIFY(!client.lastError().isEmpty());
}

void TestQWebClient::connectionClosedEarlyThrows_data()
{
    QTest::addColumn<int>("closeAfter");
    QTest::newRow("before any byte") << 0;
    QTest::newRow("inside the status line") << 6;
    QTest::newRow("inside the body") << 90;
}

void TestQWebClient::connectionClosedEarlyThrows()
{
    QFETCH(int, closeAfter);
    Answer cut = Answer::text(200, QByteArray(200, 'x'));
    cut.closeAfterBytes = closeAfter;
    m_server.setAnswer("/cut", cut);

    QWebClient client(m_server.url("/cut"), false);
    QString answer;
    QVERIFY_EXCEPTION_THROWN(client.post(answer), QWebClientError);
    QVERIFY(answer.isEmpty());
}

void TestQWebClient::certificateMustBeTrustedAndMatchHost_data()
{
    QTest::addColumn<int>("cert");
    QTest::addColumn<bool>("trustTestCa");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("test CA trusted") << int(FakeHttpsServer::Cert::Trusted) << true << true;
    QTest::newRow("test CA not configured") << int(FakeHttpsServer::Cert::Trusted) << false << false;
    QTest::newRow("self-signed") << int(FakeHttpsServer::Cert::Untrusted) << true << false;
    QTest::newRow("other host name") << int(FakeHttpsServer::Cert::OtherHost) << true << false;
}

void TestQWebClient::certificateMustBeTrustedAndMatchHost()
{
    QFETCH(int, cert);
    QFETCH(bool, trustTestCa);
    QFETCH(bool, accepted);

    FakeHttpsServer server{FakeHttpsServer::Cert(cert)};
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    server.setAnswer("/info", Answer::text(200, "200 20991231"));
    if (!trustTestCa)
        QWebClient::setExtraCaCertificates({});

    QWebClient client(server.url("/info"), false);
    QString answer;
    bool ok = false;
    bool threw = false;
    try {
        ok = client.post(answer);
    } catch (const QWebClientError &) {
        threw = true;
    }
    QWebClient::setExtraCaCertificates({FakeHttpsServer::caCertificatePath()});

    QCOMPARE(ok, accepted);
    QCOMPARE(threw, !accepted);
    QCOMPARE(server.requestCount(), accepted ? 1 : 0);
    if (!accepted)
        QVERIFY(answer.isEmpty());
}

void TestQWebClient::plainHttpRefused()
{
    QWebClient client(QStringLiteral("http://%1/form").arg(m_server.hostPort()), false);
    QString answer;
    QVERIFY_EXCEPTION_THROWN(client.post(answer), QWebClientError);
    QCOMPARE(m_server.requestCount(), 0);
}

void TestQWebClient::multipartUpload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("return.r24");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray content("\x00\x01binary\r\n--x", 13);
    f.write(content);
    f.close();

    m_server.setAnswer("/fileupload.php", Answer::text(200, "OK"));
    QWebClient client(m_server.url("/fileupload.php"), path, "upload.r24", "userfile");
    client.addQueryItem("email", "a@b.c");
    QString answer;
    QVERIFY(client.post(answer, nullptr));
    QCOMPARE(answer, QString("OK"));

    const auto req = m_server.lastRequest();
    QVERIFY(req.header("Content-Type").startsWith("multipart/form-data; boundary="));
    QVERIFY(req.body.contains("name=\"email\"\r\n\r\na@b.c\r\n"));
    QVERIFY(req.body.contains("name=\"userfile\"; filename=\"upload.r24\""));
    QVERIFY(req.body.contains("\r\n\r\n" + content + "\r\n--"));

    // A file that cannot be read sends nothing.
    m_server.clearRequests();
    QWebClient missing(m_server.url("/fileupload.php"), dir.filePath("none.r24"), "x", "userfile");
    QVERIFY_EXCEPTION_THROWN(missing.post(answer), QWebClientError);
    QCOMPARE(m_server.requestCount(), 0);
}

void TestQWebClient::multipartNamesAreEscaped()
{
    // A quote, a backslash, CR or LF in a name would close the quoted
    // parameter or start a new header line; each is percent-encoded so every
    // part keeps one well-formed Content-Disposition line.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.r24");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("data");
    f.close();

    m_server.setAnswer("/up", Answer::text(200, "OK"));
    QWebClient client(m_server.url("/up"), path, "x\"y\\z\r\nInjected: 1.r24", "fi\"le");
    client.addQueryItem("na\nme", "value");
    QString answer;
    QVERIFY(client.post(answer));

    const QByteArray body = m_server.lastRequest().body;
    QVERIFY(body.contains("Content-Disposition: form-data; name=\"na%0Ame\"\r\n"));
    QVERIFY(body.contains("Content-Disposition: form-data; name=\"fi%22le\"; "
                          "filename=\"x%22y%5Cz%0D%0AInjected: 1.r24\"\r\n"));
    QVERIFY(!body.contains("\r\nInjected"));
}

void TestQWebClient::downloadReplacesFileOnlyOnSuccess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("template.html");
    m_server.setAnswer("/t/ok", Answer::text(200, "<p>new</p>"));
    m_server.setAnswer("/t/missing", Answer::text(404, "not here"));

    QWebClient ok(m_server.url("/t/ok"), false);
    QVERIFY(ok.getDownloadFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("<p>new</p>"));
    f.close();
    QCOMPARE(m_server.lastRequest().method, QByteArray("GET"));

    QWebClient missing(m_server.url("/t/missing"), false);
    QVERIFY(!missing.getDownloadFile(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("<p>new</p>"));
}

// A complete SOAP answer followed by blanks: its head alone would parse, so
// only the cut itself can keep it from being read as an answer.
void TestQWebClient::answerPastTheBoundIsNotRead_data()
{
    QTest::addColumn<qint64>("fill");
    QTest::addColumn<bool>("read");
    const qint64 head = 14; // "<ok>yes</ok>\r\n" below: 12 + 2
    QTest::newRow("at the bound") << QWebClient::MaxAnswerBytes - head << true;
    QTest::newRow("one byte past the bound") << QWebClient::MaxAnswerBytes - head + 1 << false;
    QTest::newRow("50 MB") << qint64(50) * 1024 * 1024 << false;
    QTest::newRow("without end") << qint64(-1) << false;
}

void TestQWebClient::answerPastTheBoundIsNotRead()
{
    QFETCH(qint64, fill);
    QFETCH(bool, read);
    const QByteArray head = "<ok>yes</ok>\r\n";
    QCOMPARE(head.size(), 14);
    Answer big = Answer::xml(200, head);
    big.fillBytes = fill;
    m_server.setAnswer("/big", big);
    const QByteArray whole = head + QByteArray(QWebClient::KeptAnswerBytes, ' ');

    // The synchronous path, quiet: false, with at most the kept head.
    QWebClient quiet(m_server.url("/big"), true);
    QString answer;
    QCOMPARE(quiet.postSoapXML(QByteArray("<q/>"), nullptr, nullptr, nullptr, answer), read);
    QCOMPARE(quiet.answerTooLarge(), !read);
    if (read) {
        QCOMPARE(qint64(answer.size()), QWebClient::MaxAnswerBytes);
        return;
    }
    QVERIFY(answer.toUtf8().size() <= QWebClient::KeptAnswerBytes);
    QVERIFY(whole.startsWith(answer.toUtf8()));
    QCOMPARE(quiet.lastStatus(), 200);

    // Not quiet: it throws, as a failed exchange does.
    QWebClient loud(m_server.url("/big"), false);
    QVERIFY_EXCEPTION_THROWN(loud.post(answer), QWebClientError);
    QVERIFY(loud.answerTooLarge());

    // A download of it leaves no file.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.xml");
    QWebClient download(m_server.url("/big"), true);
    QVERIFY(!download.getDownloadFile(path));
    QVERIFY(download.answerTooLarge());
    QVERIFY(!QFile::exists(path));

    // The asynchronous path: the reply is marked, and the mark is what tells
    // the caller not to read it.  It is aborted as it comes in, but one byte
    // past the bound on a busy machine was seen to finish without an error
    // before the abort could take effect.
    QNetworkAccessManager nam;
    QWebClient async(m_server.url("/big"), true);
    QNetworkReply *reply = async.startPost(nam);
    QVERIFY(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(30000));
    QVERIFY(QWebClient::answerTooLarge(reply));
    delete reply;
}

QTEST_GUILESS_MAIN(TestQWebClient)
#include "tst_qwebclient.moc"
