#pragma once
// A loopback copy of the agency's filing services on FakeHttpsServer: the
// five service paths, answers shaped as the agency writes them (with the
// element prefixes the parsers read), and the switch that points the
// application's three host settings at it.
//
// The NETFILE terms request and the T1 transmission share one path; queue
// their answers in order (FakeHttpsServer::queueAnswer).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "FakeHttpsServer.h"

class FakeAgency
{
public:
    // Which response element wraps a filing answer.
    enum class Service {
        Netfile,     // t1rsp:NetfileReturnResponse
        FormService, // FrrmsNetfileReturnResponse (T1135)
        Efile        // t1ersp:EfileReturnResponse
    };
    using Link = QPair<QString, QString>; // text, target

    static const char *const netfilePath; // terms and T1 transmission
    static const char *const t1135Path;
    static const char *const efilePath;
    static const char *const t1013Path;
    static const char *const padPath;

    explicit FakeAgency(FakeHttpsServer::Cert cert = FakeHttpsServer::Cert::Trusted) : m_server(cert) {}

    // Starts the server; false (see server().errorString()) when it did not.
    bool start() { return m_server.start(); }
    FakeHttpsServer &server() { return m_server; }

    // NETFILESERVER, EOLSERVER and T1013SERVER of the application's
    // configuration become this server's host and port; the test CA is trusted.
    void pointHostsHere() const;
    static void pointHostsAt(const QString &hostPort);

    // ---- answers (whole SOAP envelopes)
    static QByteArray termsAnswer(const QStringList &lines, const Link *link);
    static QByteArray acceptedAnswer(Service service, const QString &resultCode, const QString &confirmation,
                                     const QStringList &lines, const QList<Link> &links = {});
    static QByteArray rejectedAnswer(Service service, const QString &resultCode, const QStringList &messages,
                                     const QList<Link> &links = {});
    static QByteArray systemErrorAnswer(Service service, const QString &resultCode, const QStringList &messages);
    static QByteArray processingErrorAnswer(Service service, const QString &resultCode, const QStringList &messages,
                                            const QString &errorCode, const QStringList &errorMessages);
    // A SOAP fault; an empty text leaves faultstring out.
    static QByteArray faultAnswer(const QString &faultString);
    // The EFILE service telling that it is not available.
    static QByteArray availabilityAnswer(const QString &code);
    // Not well-formed.
    static QByteArray garbageAnswer();
    // Any filing element put inside a response of the service.
    static QByteArray filingAnswer(Service service, const QString &resultCode, const QString &fileReturnResponse,
                                   const QString &extra = QString());

    static FakeHttpsServer::Answer soap(const QByteArray &body, int status = 200)
    {
        return FakeHttpsServer::Answer::xml(status, body);
    }

private:
    FakeHttpsServer m_server;
};
