#pragma once
// A loopback HTTPS server for the tests, standing in for the agency's
// services, Inkvault and the maker's web site.  It runs on its own thread, so
// the code under test may block in a synchronous request on the test thread.
//
// Answers are scripted per path (status, headers, body, delay, closing the
// connection early); every request that arrives is recorded.  The server
// presents one of the build-time test certificates (see Cert); trust the
// test CA with QWebClient::setExtraCaCertificates({caCertificatePath()}).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class FakeHttpsServerState;
class FakeHttpsServerWorker;
class QThread;

class FakeHttpsServer
{
public:
    // Trusted: signed by the test CA for 127.0.0.1/localhost; OtherHost: signed
    // by the test CA for another host name; Untrusted: self-signed.
    enum class Cert { Trusted, OtherHost, Untrusted };

    using Header = QPair<QByteArray, QByteArray>;

    struct Answer
    {
        int status = 200;
        QByteArray reason;     // empty: the usual phrase for the status
        QList<Header> headers; // sent as given; Content-Length is added unless present
        QByteArray body;
        int delayMs = 0;          // wait this long before answering
        int closeAfterBytes = -1; // >= 0: send only that many bytes of the response, then close
        // After the body, this many more bytes of fillByte, streamed as the
        // client takes them; -1 without end (no Content-Length, never closed).
        qint64 fillBytes = 0;
        char fillByte = ' ';
        // > 0: the body goes out one byte every dripMs milliseconds after
        // the head (the Content-Length names the whole body), so every wait
        // of the client between bytes stays short.
        int dripMs = 0;

        static Answer text(int status, const QByteArray &body,
                           const QByteArray &contentType = "text/plain; charset=UTF-8");
        static Answer xml(int status, const QByteArray &body);
        static Answer json(int status, const QByteArray &body);
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // as sent, with the query
        QString path;      // decoded path without the query
        QByteArray query;
        QList<Header> headers;
        QByteArray body; // de-chunked

        // First header of that name (case-insensitive), empty when missing.
        QByteArray header(const QByteArray &name) const;
    };

    explicit FakeHttpsServer(Cert cert = Cert::Trusted);
    ~FakeHttpsServer();

    FakeHttpsServer(const FakeHttpsServer &) = delete;
    FakeHttpsServer &operator=(const FakeHttpsServer &) = delete;

    // Listens on 127.0.0.1 on a free port.  False when the certificate could
    // not be loaded or the port not bound (see errorString()).
    bool start();
    void stop();
    QString errorString() const;

    quint16 port() const;
    QString hostPort() const;               // "127.0.0.1:<port>"
    QString url(const QString &path) const; // "https://127.0.0.1:<port><path>"

    // The one answer for a path from now on (the queue of that path is replaced).
    void setAnswer(const QString &path, const Answer &answer);
    // Answers for successive requests to a path; the last one keeps answering.
    void queueAnswer(const QString &path, const Answer &answer);
    // For a path without a script; by default 404 "not found".
    void setDefaultAnswer(const Answer &answer);

    QList<Request> requests() const;
    int requestCount() const;
    Request lastRequest() const;
    void clearRequests();
    // TLS handshakes that did not complete (e.g. a client refusing the certificate).
    int failedHandshakes() const;

    static QString certDir();
    static QString caCertificatePath();
    static QString serverCertificatePath();
    static QString serverKeyPath();
    static QString otherHostCertificatePath();
    static QString otherHostKeyPath();
    static QString untrustedCertificatePath();
    static QString untrustedKeyPath();

private:
    Cert m_cert;
    std::shared_ptr<FakeHttpsServerState> m_state;
    QThread *m_thread = nullptr;
    FakeHttpsServerWorker *m_worker = nullptr;
    quint16 m_port = 0;
    QString m_error;
};
