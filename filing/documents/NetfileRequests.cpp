#include "NetfileRequests.h"

#include <QRegularExpression>
#include <mutex>

#include "BwXml.h"
#include "KeywordMap.h"
#include "TemplateFiller.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void registerNetResources()
{
    Q_INIT_RESOURCE(net);
}

void initNetTemplates()
{
    static std::once_flag once;
    std::call_once(once, registerNetResources);
}

namespace {

const int kFirstPartFlags = 1;
const int kEndPartFlags = 64;

// The document between the first start text and the first end text.
bool cutDocument(bool t1Return, const std::string &xml, std::string &body)
{
    const char *startText = t1Return ? "<t1:T1Return" : "<t1135:ForeignIncomeVerificationStatement";
    const std::string endText = t1Return ? "</t1:T1Return>" : "</t1135:ForeignIncomeVerificationStatement>";
    const size_t start = xml.find(startText);
    const size_t end = xml.find(endText);
    if (start == std::string::npos || end == std::string::npos || end < start)
        return false;
    body = xml.substr(start, end + endText.size() - start);
    return true;
}

int fillEnvelope(const char *firstPart, const char *endPart, std::string &request, const KeywordMap &map,
                 const std::string &body)
{
    initNetTemplates();
    request.clear();
    if (processTemplatePartInString(request, CString(firstPart), map, kFirstPartFlags) != 0)
        return -1;
    request += body;
    std::string end;
    if (processTemplatePartInString(end, CString(endPart), map, kEndPartFlags) != 0)
        return -10;
    request += end;
    // The document came from the caller: what does not parse is not sent.
    if (!isWellFormedXml(QByteArray::fromStdString(request))) {
        request.clear();
        return -2;
    }
    return 0;
}

} // namespace

int fillEfileEnvelope(std::string &request, const KeywordMap &map, const std::string &body)
{
    return fillEnvelope(":/net/net/ewspart1.xmt", ":/net/net/ewspartend.xmt", request, map, body);
}

int fillNetfileEnvelope(std::string &request, const KeywordMap &map, const std::string &body)
{
    return fillEnvelope(":/net/net/nwspart1.xmt", ":/net/net/nwspartend.xmt", request, map, body);
}

int buildEfileRequest(bool t1Return, const KeywordMap &map, const std::string &xml, std::string &request)
{
    std::string body;
    if (!cutDocument(t1Return, xml, body))
        return -1;
    return fillEfileEnvelope(request, map, body);
}

int buildNetfileRequest(bool t1Return, const KeywordMap &map, const std::string &xml, std::string &request)
{
    std::string body;
    if (!cutDocument(t1Return, xml, body))
        return -1;
    return fillNetfileEnvelope(request, map, body);
}

int buildRepresentativeRequest(bool t1013, const KeywordMap &map, const QString &formText, CString &request)
{
    initNetTemplates();
    const CString first(t1013 ? ":/net/net/t1013wspart1.xmt" : ":/net/net/t183padwspart1.xmt");
    const CString last(t1013 ? ":/net/net/t1013wspartend.xmt" : ":/net/net/t183padwspartend.xmt");
    int rc = processTemplatePartInString(request, first, map, kFirstPartFlags);
    if (rc != 0)
        return rc;
    request += formText;
    CString end;
    rc = processTemplatePartInString(end, last, KeywordMap(), kFirstPartFlags);
    request += end;
    if (rc == 0 && !isWellFormedXml(QString(request)))
        return -2;
    return rc;
}

QString maskFilingSecrets(const QString &request)
{
    static const QRegularExpression secret(
        QStringLiteral("(<(ef:PasswordID|t1rq:NetfileAccessCode|wsse:Password|padrq:PasswordIdentifier)(\\s[^>]*)?>)"
                       "(.*?)(</\\2\\s*>)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString out = request;
    out.replace(secret, QStringLiteral("\\1********\\5"));
    return out;
}

std::string maskFilingSecrets(const std::string &request)
{
    return maskFilingSecrets(QString::fromStdString(request)).toStdString();
}
