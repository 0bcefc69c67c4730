// The loopback HTTPS fake that later tests stand on: scripted answer queues
// and the request record, spoken to with a raw TLS socket.
#include <QtTest>
#include <QSslSocket>

#include "FakeHttpsServer.h"

using Answer = FakeHttpsServer::Answer;

class TestFakeHttpsServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void queuedAnswersThenLastRepeats();
    void chunkedRequestIsRecordedWhole();

private:
    // Sends raw bytes over TLS (trusting the test CA) and returns the whole response.
    QByteArray exchange(const QByteArray &request);
    FakeHttpsServer m_server;
};

void TestFakeHttpsServer::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

QByteArray TestFakeHttpsServer::exchange(const QByteArray &request)
{
    QSslSocket socket;
    QSslConfiguration conf = socket.sslConfiguration();
    conf.setCaCertificates(QSslCertificate::fromPath(FakeHttpsServer::caCertificatePath()));
    socket.setSslConfiguration(conf);
    socket.connectToHostEncrypted("127.0.0.1", m_server.port());
    if (!socket.waitForEncrypted(5000))
        return "no TLS: " + socket.errorString().toUtf8();
    socket.write(request);
    QByteArray response;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        response += socket.readAll();
    response += socket.readAll();
    return response;
}

void TestFakeHttpsServer::queuedAnswersThenLastRepeats()
{
    m_server.queueAnswer("/q", Answer::text(500, "first"));
    m_server.queueAnswer("/q", Answer::text(200, "second"));
    const QByteArray get = "GET /q?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    QByteArray r = exchange(get);
    QVERIFY2(r.startsWith("HTTP/1.1 500 "), r.constData());
    QVERIFY(r.endsWith("\r\n\r\nfirst"));
    QVERIFY(exchange(get).endsWith("second"));
    QVERIFY(exchange(get).endsWith("second"));
    QVERIFY(exchange("GET /unscripted HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 404 "));

    const auto req = m_server.requests().at(0);
    QCOMPARE(req.path, QString("/q"));
    QCOMPARE(req.query, QByteArray("x=1"));
    QCOMPARE(req.header("host"), QByteArray("127.0.0.1"));
}

void TestFakeHttpsServer::chunkedRequestIsRecordedWhole()
{
    m_server.clearRequests();
    m_server.setAnswer("/up", Answer::text(200, "ok"));
    const QByteArray r = exchange("POST /up HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                  "5\r\nhello\r\n7;ext=1\r\n, world\r\n0\r\n\r\n");
    QVERIFY2(r.endsWith("ok"), r.constData());
    QCOMPARE(m_server.requestCount(), 1);
    QCOMPARE(m_server.lastRequest().body, QByteArray("hello, world"));
}

QTEST_GUILESS_MAIN(TestFakeHttpsServer)
#include "tst_fakehttpsserver.moc"
