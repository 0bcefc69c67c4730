#include "TddHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include "Edition.h"
#include "KeywordMap.h"
#include "QServerSocket.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "TddWorkers.h"
#include "TemplateFiller.h"

TddHttpServer *TddHttpServer::s_instance = nullptr;

namespace {

enum class AnswerKind { Hello, LoggedOut, Quiet };

// Reads "GET <path>?t=<token> HTTP/<version>" from the request line; false
// when the line does not fit or a part is too long.
bool readTokenLine(const QByteArray &line, const QByteArray &path, QByteArray &token)
{
    const QByteArray head = "GET " + path + "?t=";
    token.clear();
    if (!line.startsWith(head))
        return false;
    const int blank = line.indexOf(' ', head.size());
    if (blank < 0)
        return false;
    const QByteArray value = line.mid(head.size(), blank - head.size());
    const QByteArray rest = line.mid(blank + 1);
    if (!rest.startsWith("HTTP/"))
        return false;
    QByteArray version = rest.mid(5);
    const int end = version.indexOf(' ');
    if (end >= 0)
        version.truncate(end);
    if (value.isEmpty() || version.isEmpty())
        return false;
    if (value.size() > TddHttpServer::MaxTokenLength || version.size() > TddHttpServer::MaxVersionLength)
        return false;
    token = value;
    return true;
}

QByteArray answer(const char *contentType, const QByteArray &body)
{
    return QByteArray("HTTP/1.0 200 OK\r\nContent-Type: ") + contentType
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

TddHttpServer::TddHttpServer()
{
    if (TabWndApp *app = TabWndApp::instance())
        app->auxFilePath(m_logPath, 1);
}

TddHttpServer::~TddHttpServer()
{
    stop();
    stopWorkers(QWebClient::DefaultTimeoutMs);
    // Ended workers wait for the event loop to delete them, which may not
    // run again at exit.
    for (const QPointer<TddWorkerBase> &worker : qAsConst(m_workers))
        if (worker && worker->isFinished())
            delete worker.data();
    m_service.attachReceiver(nullptr);
}

TddHttpServer *TddHttpServer::instance(TddProgressReceiver *receiver)
{
    if (!s_instance) {
        s_instance = new TddHttpServer();
        // Gone before the application object: a worker still running uses
        // the application's services.  The post routine covers a run that
        // never entered the event loop.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             &TddHttpServer::destroyInstance);
        qAddPostRoutine(&TddHttpServer::destroyInstance);
    }
    s_instance->setProgressDialog(receiver);
    return s_instance;
}

void TddHttpServer::destroyInstance()
{
    TddHttpServer *server = s_instance;
    s_instance = nullptr;
    if (!server)
        return;
    server->stop();
    if (!server->stopWorkers(QWebClient::DefaultTimeoutMs)) {
        server->log("a worker outlived its time-out at exit\n");
        return;
    }
    delete server;
}

void TddHttpServer::startWorker(TddWorkerBase *worker)
{
    if (!worker)
        return;
    m_workers.removeAll(QPointer<TddWorkerBase>());
    m_workers.append(worker);
    worker->startDetached();
}

bool TddHttpServer::stopWorkers(int timeoutMs)
{
    m_workers.removeAll(QPointer<TddWorkerBase>());
    for (const QPointer<TddWorkerBase> &worker : qAsConst(m_workers))
        worker->cancel();
    QElapsedTimer clock;
    clock.start();
    bool allEnded = true;
    // The workers delete themselves through the event loop, which does not
    // run while this waits: the pointers stay good.
    for (const QPointer<TddWorkerBase> &worker : qAsConst(m_workers)) {
        const qint64 left = qMax<qint64>(0, timeoutMs - clock.elapsed());
        if (worker && !worker->wait(static_cast<unsigned long>(left)))
            allEnded = false;
    }
    return allEnded;
}

void TddHttpServer::setProgressDialog(TddProgressReceiver *receiver)
{
    if (m_receiver && m_receiver != receiver)
        m_service.detachReceiver(m_receiver);
    m_receiver = receiver;
    if (receiver)
        m_service.attachReceiver(receiver);
    else if (m_worker)
        m_worker->cancel(); // the dialog goes: the Get step stops at its next step
}

void TddHttpServer::log(const char *line) const
{
    if (!m_logPath.isEmpty())
        appendLogLine(m_logPath, line);
}

bool TddHttpServer::start(quint16 port)
{
    stop();
    auto *listener = new QServerSocket(this);
    if (!listener->listen(port)) {
        log(QStringLiteral("http server not started: %1\n").arg(listener->errorString()).toUtf8().constData());
        delete listener;
        return false;
    }
    connect(listener, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
    m_listener = listener;
    log("http server up\n");
    return true;
}

void TddHttpServer::stop()
{
    if (!m_listener)
        return;
    log("http server down\n");
    m_listener->close();
    delete m_listener;
    m_listener = nullptr;
}

bool TddHttpServer::isRunning() const
{
    return m_listener != nullptr;
}

quint16 TddHttpServer::serverPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

TddRedirectAnswer answerRedirectRequest(TddWebService &service, const QByteArray &data,
                                        const std::function<QByteArray()> &page)
{
    TddRedirectAnswer result;
    service.reportProgress(25, 0);
    // Only the request line decides: a header (a Referer naming a token
    // path, say) never does.
    int lineEnd = data.indexOf('\n');
    QByteArray line = lineEnd < 0 ? data : data.left(lineEnd);
    if (line.endsWith('\r'))
        line.chop(1);

    bool accepted = false;
    // A token counts only while the download waits for the redirect.
    auto takeToken = [&](const QByteArray &path) {
        service.reportProgress(30, 0);
        if (!service.awaitingRedirect())
            return false;
        QByteArray token;
        if (!readTokenLine(line, path, token))
            return false;
        return !service.setToken(token.toStdString());
    };
    if (line.indexOf("/taxdata") > 0)
        accepted = takeToken("/taxdata");
    AnswerKind kind = AnswerKind::Hello;
    if (line.indexOf("/TAXDATA") > 0)
        accepted = takeToken("/TAXDATA") || accepted;
    else if (line.indexOf("/wrenfoldnoa") > 0)
        accepted = takeToken("/wrenfoldnoa") || accepted;
    else if (line.contains("/logout"))
        kind = AnswerKind::LoggedOut;
    else if (line.contains("quietmz9173"))
        kind = AnswerKind::Quiet;
    if (kind == AnswerKind::Quiet)
        return result;

    if (accepted) {
        service.reportProgress(40, 0);
        result.reply = answer("text/html", page());
    } else if (kind == AnswerKind::LoggedOut) {
        result.reply = answer("text/plain", "You have logged out of CRA secure session!");
    } else {
        result.reply = answer("text/plain", "Hello from Wrenfold " + QByteArray::number(kTaxYear));
    }
    result.accepted = accepted;
    return result;
}

void TddHttpServer::dataReceived(QTcpSocket *socket, const QByteArray &data)
{
    try {
        const TddRedirectAnswer reply = answerRedirectRequest(m_service, data, [] {
            KeywordMap map;
            map.set(QStringLiteral("crajsurl"), TabWndApp::instance()->config().signInScriptUrl);
            std::string page;
            processTemplatePartInString(page, CString(":/tdd/tdd/tdd_logouthtml.xmt"), map, 0);
            return QByteArray::fromStdString(page);
        });
        if (reply.reply.isEmpty())
            return;
        socket->write(reply.reply);
        socket->flush();

        if (reply.accepted && !m_service.isBusy()) {
            // Closed to further tokens before the worker claims the service.
            m_service.setAwaitingRedirect(false);
            auto *worker = new ThreadTDDGetData(&m_service);
            m_worker = worker;
            startWorker(worker);
        }
    } catch (...) {
        log("svr accept exception\n");
        m_service.reportProgress(1000, 0);
    }
}
