// The main window's new-version check against a loopback server that holds
// its answer until the test releases it: the window is painted and answers
// meanwhile, the box comes with the answer, one check runs at a time and
// closing the window drops it.
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

#include "FakeHttpsServer.h"
#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "NewVersionCheck.h"
#include "QWebClient.h"

namespace {
const char *kNewVersionText =
    "There is a new version of Wrenfold 2024. You can go to www.wrenfold.example to download/install it again.";

// Accepts TLS connections for 127.0.0.1, reads each request and answers
// none of them until release().
class HoldingServer : public QTcpServer
{
public:
    HoldingServer()
    {
        QFile cert(FakeHttpsServer::serverCertificatePath());
        QFile key(FakeHttpsServer::serverKeyPath());
        if (cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
            m_cert = QSslCertificate(&cert, QSsl::Pem);
            m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
        }
    }
    bool ready() const { return !m_cert.isNull() && !m_key.isNull() && isListening(); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort()); }
    // Requests read in full (headers and body).
    int requests() const { return m_requests; }
    // Connections the client closed before any answer.
    int dropped() const { return m_dropped; }

    void release()
    {
        m_released = true;
        for (QSslSocket *s : m_waiting)
            if (s)
                answer(s);
        m_waiting.clear();
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_cert);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        auto *buffer = new QByteArray;
        connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer]() {
            *buffer += socket->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            int length = 0;
            for (const QByteArray &line : buffer->left(end).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            if (buffer->size() < end + 4 + length)
                return;
            buffer->clear();
            ++m_requests;
            if (m_released)
                answer(socket);
            else
                m_waiting << socket;
        });
        connect(socket, &QSslSocket::disconnected, this, [this, socket, buffer]() {
            if (!socket->property("answered").toBool())
                ++m_dropped;
            delete buffer;
            socket->deleteLater();
        });
        socket->startServerEncryption();
    }

private:
    void answer(QSslSocket *s)
    {
        const QByteArray body = "200 20991231";
        s->setProperty("answered", true);
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QSslCertificate m_cert;
    QSslKey m_key;
    QList<QPointer<QSslSocket>> m_waiting;
    bool m_released = false;
    int m_requests = 0;
    int m_dropped = 0;
};
} // namespace

class TestMainWindowVersionCheck : public QObject, private mwfixture::WindowUnderTest
{
    Q_OBJECT
    HoldingServer *m_server = nullptr;

private slots:
    void initTestCase() { QCOMPARE(QWebClient::setExtraCaCertificates({FakeHttpsServer::caCertificatePath()}), 1); }
    void init()
    {
        QVERIFY(openWindow()); // turns the check off
        m_server = new HoldingServer;
        QVERIFY(m_server->listen(QHostAddress::LocalHost));
        QVERIFY(m_server->ready());
        TabWndApp::instance()->config().MODEDEBUG = false;
        MainWindow::setVersionCheckHost(m_server->hostPort());
        MainWindow::setVersionCheckEnabled(true);
    }
    void cleanup()
    {
        MainWindow::setVersionCheckEnabled(false);
        MainWindow::setVersionCheckHost(QString());
        QVERIFY(closeWindow());
        delete m_server;
        m_server = nullptr;
    }

    void windowIsUpWhileTheServerHoldsItsAnswer()
    {
        MessageRecorder boxes;
        QSignalSpy finished(m_w->versionCheck(), &NewVersionCheck::finished);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
        QTRY_COMPARE(m_server->requests(), 1);
        QVERIFY(m_w->versionCheck()->isRunning());
        QVERIFY(boxes.isEmpty());

        // Minimise and restore, hide and show again: the check under way is
        // the only one.
        m_w->showMinimized();
        m_w->showNormal();
        m_w->hide();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
        QCoreApplication::processEvents();

        m_server->release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 200);
        QCOMPARE(boxes.texts(), QStringList{kNewVersionText});
        QCOMPARE(boxes.last().kind, MessageRecorder::Information);
        QVERIFY(!m_w->versionCheck()->isRunning());
        QCOMPARE(m_server->requests(), 1);

        // A later show asks again.
        m_w->hide();
        m_w->show();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(m_server->requests(), 2);
        QCOMPARE(boxes.count(), 2);
    }

    void closingTheWindowDropsTheCheck()
    {
        MessageRecorder boxes;
        QSignalSpy finished(m_w->versionCheck(), &NewVersionCheck::finished);
        m_w->show();
        QTRY_COMPARE(m_server->requests(), 1);
        QVERIFY(m_w->close());
        QVERIFY(!m_w->versionCheck()->isRunning());
        QTRY_COMPARE(m_server->dropped(), 1);
        m_server->release();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QVERIFY(boxes.isEmpty());
    }

    void noRequestInTestingMode()
    {
        TabWndApp::instance()->config().MODEDEBUG = true;
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
        QCoreApplication::processEvents();
        QVERIFY(!m_w->versionCheck()->isRunning());
        QCOMPARE(m_server->requests(), 0);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestMainWindowVersionCheck tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    Q_UNUSED(app)
    return rc;
}
#include "tst_mainwindow_versioncheck.moc"
