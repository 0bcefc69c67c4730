#include "QServerSocket.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
const char *const kBufferProperty = "qserversocket_buffer";
const char *const kDoneProperty = "qserversocket_done";
} // namespace

QServerSocket::QServerSocket(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &QServerSocket::acceptConnections);
}

QServerSocket::~QServerSocket() = default;

bool QServerSocket::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

void QServerSocket::close()
{
    m_server->close();
}

bool QServerSocket::isListening() const
{
    return m_server->isListening();
}

quint16 QServerSocket::serverPort() const
{
    return m_server->serverPort();
}

QString QServerSocket::errorString() const
{
    return m_server->errorString();
}

void QServerSocket::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            continue;
        }
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
        idle->start(idleTimeoutMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, idle] {
            idle->start(idleTimeoutMs);
            readFrom(socket);
        });
    }
}

void QServerSocket::readFrom(QTcpSocket *socket)
{
    if (socket->property(kDoneProperty).toBool()) {
        socket->readAll(); // one request per connection
        return;
    }
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    buffer += socket->read(maxRequestBytes + 1 - buffer.size());
    if (buffer.size() > maxRequestBytes) {
        socket->abort();
        return;
    }
    int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        end = buffer.indexOf("\n\n");
    if (end < 0) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    socket->setProperty(kDoneProperty, true);
    emit dataReceived(socket, buffer);
    // HTTP/1.0: the answer ends the connection once it is written.
    socket->disconnectFromHost();
}
