#include "FakeHttpsServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QDebug>

#ifndef WF_TEST_CERT_DIR
#error "WF_TEST_CERT_DIR must name the folder of the build-time test certificates"
#endif

namespace {
constexpr int MaxHeaderBytes = 64 * 1024;
constexpr int MaxBodyBytes = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
} // namespace

// Shared between the test thread and the server thread.
class FakeHttpsServerState
{
public:
    mutable QMutex mutex;
    QHash<QString, QList<FakeHttpsServer::Answer>> scripts;
    FakeHttpsServer::Answer defaultAnswer = FakeHttpsServer::Answer::text(404, "not found");
    QList<FakeHttpsServer::Request> requests;
    int failedHandshakes = 0;

    FakeHttpsServer::Answer take(const QString &path)
    {
        QMutexLocker lock(&mutex);
        auto it = scripts.find(path);
        if (it == scripts.end() || it->isEmpty())
            return defaultAnswer;
        if (it->size() > 1)
            return it->takeFirst();
        return it->first();
    }
};

namespace {

// One client connection: reads one request, answers it, closes.
class Connection : public QObject
{
public:
    Connection(QSslSocket *socket, std::shared_ptr<FakeHttpsServerState> state, QObject *parent)
        : QObject(parent), m_socket(socket), m_state(std::move(state))
    {
        socket->setParent(this);
        QObject::connect(socket, &QSslSocket::readyRead, this, [this]() { onData(); });
        QObject::connect(socket, &QSslSocket::encrypted, this, [this]() { m_wasEncrypted = true; });
        QObject::connect(socket, &QSslSocket::disconnected, this, [this]() {
            countFailedHandshake();
            deleteLater();
        });
        QObject::connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            countFailedHandshake();
            m_socket->abort();
        });
    }

private:
    void countFailedHandshake()
    {
        if (m_wasEncrypted || m_counted)
            return;
        m_counted = true;
        QMutexLocker lock(&m_state->mutex);
        ++m_state->failedHandshakes;
    }

    void onData()
    {
        if (m_done)
            return;
        m_buf += m_socket->readAll();
        if (m_headerEnd < 0) {
            m_headerEnd = m_buf.indexOf("\r\n\r\n");
            if (m_headerEnd < 0) {
                if (m_buf.size() > MaxHeaderBytes)
                    refuse(431);
                return;
            }
            if (!parseHead())
                return refuse(400);
        }
        QByteArray body;
        const int start = m_headerEnd + 4;
        if (m_chunked) {
            int complete = decodeChunked(m_buf.mid(start), body);
            if (complete < 0)
                return refuse(400);
            if (complete == 0)
                return; // wait for more
        } else {
            if (m_buf.size() - start < m_contentLength)
                return;
            body = m_buf.mid(start, m_contentLength);
        }
        m_done = true;
        m_req.body = body;
        {
            QMutexLocker lock(&m_state->mutex);
            m_state->requests.append(m_req);
        }
        const FakeHttpsServer::Answer answer = m_state->take(m_req.path);
        if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, this, [this, answer]() { send(answer); });
        else
            send(answer);
    }

    bool parseHead()
    {
        const QList<QByteArray> lines = m_buf.left(m_headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        if (first.size() != 3)
            return false;
        m_req.method = first[0];
        m_req.target = first[1];
        const int q = m_req.target.indexOf('?');
        const QByteArray rawPath = q < 0 ? m_req.target : m_req.target.left(q);
        m_req.query = q < 0 ? QByteArray() : m_req.target.mid(q + 1);
        m_req.path = QUrl::fromPercentEncoding(rawPath);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                return false;
            m_req.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
        }
        m_chunked = m_req.header("Transfer-Encoding").toLower().contains("chunked");
        bool ok = true;
        const QByteArray len = m_req.header("Content-Length");
        m_contentLength = len.isEmpty() ? 0 : len.toInt(&ok);
        return ok && m_contentLength >= 0 && m_contentLength <= MaxBodyBytes;
    }

    // 1 when the whole chunked body is in, 0 when more is needed, -1 on bad input.
    static int decodeChunked(const QByteArray &in, QByteArray &out)
    {
        int pos = 0;
        for (;;) {
            const int eol = in.indexOf("\r\n", pos);
            if (eol < 0)
                return 0;
            QByteArray sizeText = in.mid(pos, eol - pos);
            const int semi = sizeText.indexOf(';');
            if (semi >= 0)
                sizeText.truncate(semi);
            bool ok = false;
            const int size = sizeText.trimmed().toInt(&ok, 16);
            if (!ok || size < 0 || out.size() + size > MaxBodyBytes)
                return -1;
            pos = eol + 2;
            if (size == 0)
                return in.indexOf("\r\n", pos) >= 0 ? 1 : 0; // trailer ends with an empty line
            if (in.size() < pos + size + 2)
                return 0;
            out += in.mid(pos, size);
            pos += size + 2;
        }
    }

    void refuse(int status)
    {
        m_done = true;
        send(FakeHttpsServer::Answer::text(status, "bad request"));
    }

    void send(const FakeHttpsServer::Answer &a)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' '
                         + (a.reason.isEmpty() ? reasonPhrase(a.status) : a.reason) + "\r\n";
        bool hasLength = false;
        for (const auto &h : a.headers) {
            if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                hasLength = true;
            out += h.first + ": " + h.second + "\r\n";
        }
        if (!hasLength && a.fillBytes >= 0)
            out += "Content-Length: " + QByteArray::number(a.body.size() + a.fillBytes) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (a.dripMs > 0 && a.closeAfterBytes < 0) {
            m_socket->write(out);
            drip(a.body, a.dripMs);
            return;
        }
        out += a.body;
        if (a.closeAfterBytes >= 0) {
            out.truncate(a.closeAfterBytes);
            m_socket->write(out);
            m_socket->flush();
            // Let the bytes go out, then drop the connection without a proper end.
            QTimer::singleShot(50, this, [this]() { m_socket->abort(); });
            return;
        }
        m_socket->write(out);
        if (a.fillBytes != 0) {
            m_filling = true;
            m_endless = a.fillBytes < 0;
            m_fillLeft = a.fillBytes;
            m_fill = QByteArray(kFillChunk, a.fillByte);
            QObject::connect(m_socket, &QSslSocket::encryptedBytesWritten, this, [this]() { fill(); });
            fill();
            return;
        }
        m_socket->disconnectFromHost();
    }

    void drip(const QByteArray &body, int intervalMs)
    {
        m_drip = body;
        auto *timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer]() {
            if (m_socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            if (m_drip.isEmpty()) {
                timer->stop();
                m_socket->disconnectFromHost();
                return;
            }
            m_socket->write(m_drip.left(1));
            m_drip.remove(0, 1);
        });
        timer->start(intervalMs);
    }

    // Keeps a little in the socket's buffer until the fill is sent.
    void fill()
    {
        while (m_filling && m_socket->state() == QAbstractSocket::ConnectedState
               && m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < 4 * kFillChunk) {
            const qint64 n = m_endless ? kFillChunk : qMin<qint64>(m_fillLeft, kFillChunk);
            m_socket->write(m_fill.constData(), n);
            if (!m_endless) {
                m_fillLeft -= n;
                if (m_fillLeft <= 0) {
                    m_filling = false;
                    m_socket->disconnectFromHost();
                }
            }
        }
    }

    QSslSocket *m_socket;
    std::shared_ptr<FakeHttpsServerState> m_state;
    QByteArray m_buf;
    int m_headerEnd = -1;
    int m_contentLength = 0;
    bool m_chunked = false;
    bool m_done = false;
    bool m_wasEncrypted = false;
    bool m_counted = false;
    FakeHttpsServer::Request m_req;
    static constexpr int kFillChunk = 64 * 1024;
    bool m_filling = false;
    bool m_endless = false;
    qint64 m_fillLeft = 0;
    QByteArray m_fill;
    QByteArray m_drip;
};

} // namespace

class FakeHttpsServerWorker : public QTcpServer
{
public:
    FakeHttpsServerWorker(std::shared_ptr<FakeHttpsServerState> state, QSslCertificate cert, QSslKey key)
        : m_state(std::move(state)), m_cert(std::move(cert)), m_key(std::move(key))
    {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_cert);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        new Connection(socket, m_state, this);
        socket->startServerEncryption();
    }

private:
    std::shared_ptr<FakeHttpsServerState> m_state;
    QSslCertificate m_cert;
    QSslKey m_key;
};

// --- Answer / Request -------------------------------------------------------

FakeHttpsServer::Answer FakeHttpsServer::Answer::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    Answer a;
    a.status = status;
    a.body = body;
    a.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return a;
}

FakeHttpsServer::Answer FakeHttpsServer::Answer::xml(int status, const QByteArray &body)
{
    return text(status, body, "text/xml; charset=UTF-8");
}

FakeHttpsServer::Answer FakeHttpsServer::Answer::json(int status, const QByteArray &body)
{
    return text(status, body, "application/json");
}

QByteArray FakeHttpsServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// --- server -----------------------------------------------------------------

FakeHttpsServer::FakeHttpsServer(Cert cert) : m_cert(cert), m_state(std::make_shared<FakeHttpsServerState>()) {}

FakeHttpsServer::~FakeHttpsServer()
{
    stop();
}

QString FakeHttpsServer::certDir()
{
    return QStringLiteral(WF_TEST_CERT_DIR);
}
QString FakeHttpsServer::caCertificatePath()
{
    return certDir() + QStringLiteral("/ca.pem");
}
QString FakeHttpsServer::serverCertificatePath()
{
    return certDir() + QStringLiteral("/server.pem");
}
QString FakeHttpsServer::serverKeyPath()
{
    return certDir() + QStringLiteral("/server.key");
}
QString FakeHttpsServer::otherHostCertificatePath()
{
    return certDir() + QStringLiteral("/otherhost.pem");
}
QString FakeHttpsServer::otherHostKeyPath()
{
    return certDir() + QStringLiteral("/otherhost.key");
}
QString FakeHttpsServer::untrustedCertificatePath()
{
    return certDir() + QStringLiteral("/untrusted.pem");
}
QString FakeHttpsServer::untrustedKeyPath()
{
    return certDir() + QStringLiteral("/untrusted.key");
}

bool FakeHttpsServer::start()
{
    if (m_worker)
        return true;
    QString certPath = serverCertificatePath();
    QString keyPath = serverKeyPath();
    if (m_cert == Cert::OtherHost) {
        certPath = otherHostCertificatePath();
        keyPath = otherHostKeyPath();
    } else if (m_cert == Cert::Untrusted) {
        certPath = untrustedCertificatePath();
        keyPath = untrustedKeyPath();
    }
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(certPath);
    QFile keyFile(keyPath);
    if (certs.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("test certificate missing in %1").arg(certDir());
        return false;
    }
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull()) {
        m_error = QStringLiteral("cannot read the test key in %1").arg(certDir());
        return false;
    }

    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("FakeHttpsServer"));
    m_worker = new FakeHttpsServerWorker(m_state, certs.first(), key);
    m_worker->moveToThread(m_thread);
    m_thread->start();

    bool listening = false;
    FakeHttpsServerWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, &listening]() { listening = worker->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1");
        stop();
        return false;
    }
    m_port = m_worker->serverPort();
    return true;
}

void FakeHttpsServer::stop()
{
    if (!m_worker)
        return;
    FakeHttpsServerWorker *worker = m_worker;
    // Close and drop the connections on the server's own thread.
    QMetaObject::invokeMethod(
        m_worker,
        [worker]() {
            worker->close();
            const auto children = worker->children();
            for (QObject *c : children)
                delete c;
            worker->moveToThread(QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr);
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
    m_port = 0;
}

QString FakeHttpsServer::errorString() const
{
    return m_error;
}
quint16 FakeHttpsServer::port() const
{
    return m_port;
}

QString FakeHttpsServer::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString FakeHttpsServer::url(const QString &path) const
{
    return QStringLiteral("https://") + hostPort() + path;
}

void FakeHttpsServer::setAnswer(const QString &path, const Answer &answer)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->scripts[path] = {answer};
}

void FakeHttpsServer::queueAnswer(const QString &path, const Answer &answer)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->scripts[path].append(answer);
}

void FakeHttpsServer::setDefaultAnswer(const Answer &answer)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->defaultAnswer = answer;
}

QList<FakeHttpsServer::Request> FakeHttpsServer::requests() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->requests;
}

int FakeHttpsServer::requestCount() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->requests.size();
}

FakeHttpsServer::Request FakeHttpsServer::lastRequest() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->requests.isEmpty() ? Request() : m_state->requests.last();
}

void FakeHttpsServer::clearRequests()
{
    QMutexLocker lock(&m_state->mutex);
    m_state->requests.clear();
}

int FakeHttpsServer::failedHandshakes() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->failedHandshakes;
}
