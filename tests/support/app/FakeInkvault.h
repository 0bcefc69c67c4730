#pragma once
// A loopback copy of the Inkvault e-signature service on FakeHttpsServer:
// its endpoint paths, the switch that points the application's service
// settings at it, and readers of the requests it records (form items and
// multipart parts, in the order they arrived).
#include <QByteArray>
#include <QList>
#include <QString>

#include "FakeHttpsServer.h"

class FakeInkvault
{
public:
    static const char *const loginPath;
    static const char *const requestsPath; // uploads; a request's status is below it
    static const char *const filingPath;
    static const char *const templatePath;

    struct Part
    {
        QByteArray name;
        QByteArray fileName; // file parts only
        QByteArray value;
    };

    bool start() { return m_server.start(); }
    FakeHttpsServer &server() { return m_server; }

    // InkvaultServer becomes this server, the test CA is trusted and the
    // account is e-mail / password.
    void pointHere(const QString &email, const QString &password) const;
    // The log-in answers with this access token from now on.
    void answerLogin(const QByteArray &token);

    // Form items of a request body, decoded, in order.
    static QList<QPair<QString, QString>> formItems(const FakeHttpsServer::Request &r);
    // Parts of a multipart body, in order.
    static QList<Part> parts(const FakeHttpsServer::Request &r);
    // What the program must send as msg1 for these values: SHA-256 of the
    // product code, func, product code and "_", form, value and the
    // generated signature constant, in lower-case hex.
    static QString expectedSignature(const QString &func, const QString &form, const QString &value);

private:
    FakeHttpsServer m_server;
};
