#include "FakeAgency.h"

#include "BwXml.h"
#include "NetfileRequests.h"
#include "QWebClient.h"
#include "TabWndApp.h"

const char *const FakeAgency::netfilePath = "/ebci/pfno/ws/services/FileReturnService";
const char *const FakeAgency::t1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
const char *const FakeAgency::efilePath = "/ebci/pfeo/ws/services/FileReturnService";
const char *const FakeAgency::t1013Path = "/ebci/tdws/esub/services/TRISWebService";
const char *const FakeAgency::padPath = "/ebci/rjpt/epads_ws/services/PadService";

namespace {

QString ns(const char *path)
{
    return QStringLiteral("http://%1%2").arg(QString::fromUtf8(kAgencyXmlNamespaceHost), QString::fromUtf8(path));
}

QByteArray envelope(const QString &body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                           "<soapenv:Body>")
            + body + QStringLiteral("</soapenv:Body></soapenv:Envelope>\n"))
        .toUtf8();
}

QString element(const QString &name, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, convertToXMLString(text));
}

QString englishMessage(const QStringList &lines, const QList<FakeAgency::Link> &links)
{
    QString out = QStringLiteral("<t1rsp:EnglishMessage>");
    for (const QString &line : lines)
        out += element(QStringLiteral("t1rsp:MessageText"), line);
    for (const FakeAgency::Link &link : links)
        out += QStringLiteral("<t1rsp:Hyperlink>") + element(QStringLiteral("t1rsp:HyperlinkText"), link.first)
               + element(QStringLiteral("t1rsp:HyperlinkTarget"), link.second) + QStringLiteral("</t1rsp:Hyperlink>");
    return out + QStringLiteral("</t1rsp:EnglishMessage>");
}

} // namespace

void FakeAgency::pointHostsAt(const QString &hostPort)
{
    CT1AppConfig &config = TabWndApp::instance()->config();
    config.NETFILESERVER = hostPort;
    config.EOLSERVER = hostPort;
    config.T1013SERVER = hostPort;
    QWebClient::setExtraCaCertificates({FakeHttpsServer::caCertificatePath()});
}

void FakeAgency::pointHostsHere() const
{
    pointHostsAt(m_server.hostPort());
}

QByteArray FakeAgency::termsAnswer(const QStringList &lines, const Link *link)
{
    QList<Link> links;
    if (link)
        links.append(*link);
    return envelope(QStringLiteral("<t1rsp:TermsAndConditionsResponse xmlns:t1rsp=\"%1\">"
                                   "<t1rsp:TermsAndConditions>%2</t1rsp:TermsAndConditions>"
                                   "</t1rsp:TermsAndConditionsResponse>")
                        .arg(ns("/xmlns/t1rsp/response/1-0-0"), englishMessage(lines, links)));
}

QByteArray FakeAgency::filingAnswer(Service service, const QString &resultCode, const QString &fileReturnResponse,
                                    const QString &extra)
{
    QString name;
    switch (service) {
    case Service::Netfile: name = QStringLiteral("t1rsp:NetfileReturnResponse"); break;
    case Service::FormService: name = QStringLiteral("FrrmsNetfileReturnResponse"); break;
    case Service::Efile: name = QStringLiteral("t1ersp:EfileReturnResponse"); break;
    }
    QString body = QStringLiteral("<%1 xmlns:t1rsp=\"%2\" xmlns:t1ersp=\"%3\">")
                       .arg(name, ns("/xmlns/t1rsp/response/1-0-0"), ns("/xmlns/t1ersp/efileresponse/1-0-0"));
    if (!resultCode.isNull())
        body += element(QStringLiteral("ResultCode"), resultCode);
    body += extra;
    body += QStringLiteral("<t1rsp:FileReturnResponse>") + fileReturnResponse
            + QStringLiteral("</t1rsp:FileReturnResponse>");
    body += QStringLiteral("</%1>").arg(name);
    return envelope(body);
}

QByteArray FakeAgency::acceptedAnswer(Service service, const QString &resultCode, const QString &confirmation,
                                      const QStringList &lines, const QList<Link> &links)
{
    QString confirmationElement = QStringLiteral("<t1rsp:Confirmation>");
    if (!confirmation.isNull())
        confirmationElement += element(QStringLiteral("t1rsp:ConfirmationCode"), confirmation);
    if (!lines.isEmpty() || !links.isEmpty())
        confirmationElement += englishMessage(lines, links);
    confirmationElement += QStringLiteral("</t1rsp:Confirmation>");
    // EFILE keeps its transmission number on the response itself.
    QString extra;
    if (service == Service::Efile && !confirmation.isNull())
        extra = element(QStringLiteral("TransmissionNumber"), confirmation)
                + element(QStringLiteral("t1ersp:CvIndicator"), QStringLiteral("N"));
    return filingAnswer(service, resultCode, confirmationElement, extra);
}

QByteArray FakeAgency::rejectedAnswer(Service service, const QString &resultCode, const QStringList &messages,
                                      const QList<Link> &links)
{
    return filingAnswer(service, resultCode,
                        QStringLiteral("<t1rsp:Rejection>") + englishMessage(messages, links)
                            + QStringLiteral("</t1rsp:Rejection>"));
}

QByteArray FakeAgency::systemErrorAnswer(Service service, const QString &resultCode, const QStringList &messages)
{
    return filingAnswer(service, resultCode,
                        QStringLiteral("<t1rsp:SystemError>") + englishMessage(messages, {})
                            + QStringLiteral("</t1rsp:SystemError>"));
}

QByteArray FakeAgency::processingErrorAnswer(Service service, const QString &resultCode, const QStringList &messages,
                                             const QString &errorCode, const QStringList &errorMessages)
{
    QString error = QStringLiteral("<t1rsp:ProcessingError>") + englishMessage(messages, {});
    error += QStringLiteral("<t1rsp:ErrorCodeDescription>");
    if (!errorCode.isNull())
        error += element(QStringLiteral("t1rsp:ErrorCode"), errorCode);
    if (!errorMessages.isEmpty())
        error += englishMessage(errorMessages, {});
    error += QStringLiteral("</t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>");
    return filingAnswer(service, resultCode, error);
}

QByteArray FakeAgency::faultAnswer(const QString &faultString)
{
    QString fault = QStringLiteral("<soapenv:Fault><faultcode>soapenv:Server</faultcode>");
    if (!faultString.isEmpty())
        fault += element(QStringLiteral("faultstring"), faultString);
    return envelope(fault + QStringLiteral("</soapenv:Fault>"));
}

QByteArray FakeAgency::availabilityAnswer(const QString &code)
{
    return envelope(QStringLiteral("<pfeo:EolResponse xmlns:pfeo=\"%1\">%2</pfeo:EolResponse>")
                        .arg(ns("/xmlns/pfeo/1-0-0"), element(QStringLiteral("resultCode"), code)));
}

QByteArray FakeAgency::garbageAnswer()
{
    return QByteArrayLiteral("<html><body><h1>Gateway error</h2><p>try later</body>");
}
