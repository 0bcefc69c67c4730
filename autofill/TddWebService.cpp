#include "TddWebService.h"

#include <QRandomGenerator>

#include "AppServices.h"
#include "BwCrypto.h"
#include "BwXml.h"
#include "KeywordMap.h"
#include "RefundSetoffProgramTable.h"
#include "TddProgressReceiver.h"
#include "TemplateFiller.h"

const TddServiceKindInfo &tddServiceKindInfo(int kind)
{
    static const TddServiceKindInfo autoFill{"N",
                                             ":/tdd/tdd/tdd001.xmt",
                                             "StageTDDNetfile",
                                             "StageTDDNetfileResponse",
                                             ":/tdd/tdd/tdd004.xmt",
                                             "GetTDDNetfile",
                                             "GetTDDNetfileResponse",
                                             "/TaxDataDeliveryService",
                                             "/CertTestDeliveryService",
                                             "/gol-ged/awsc/tdd/ws"};
    static const TddServiceKindInfo notices{"U",
                                            ":/tdd/tdd/noa001.xmt",
                                            "StageNOA",
                                            "StageNOAResponse",
                                            ":/tdd/tdd/noa004.xmt",
                                            "GetNOA",
                                            "GetNOAResponse",
                                            "/NoticeOfAssessmentService",
                                            "/CertTestNOAService",
                                            "/gol-ged/awsc/tdd/ws/noa"};
    return kind == 1 ? autoFill : notices;
}

TddWebService::TddWebService()
{
    initTddResources();
}

TddWebService::~TddWebService() = default;

void TddWebService::setServiceKind(const CString &taxYearText, short kind)
{
    m_taxYearText = taxYearText;
    bool ok = false;
    const int year = taxYearText.toInt(&ok, 10);
    m_taxYear = ok ? year : 0;
    m_serviceKind = kind;
}

bool TddWebService::setBusy()
{
    return !m_busy.exchange(true);
}

void TddWebService::clearBusy()
{
    m_busy.store(false);
}

bool TddWebService::setToken(const std::string &text)
{
    const std::string decoded = urlDecode(text);
    // A token with a control character in it is no token of the agency's:
    // kept, it would only spoil the Get request.
    for (const char c : decoded)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_browserToken = decoded;
    return decoded.size() < 6;
}

std::string TddWebService::browserToken() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_browserToken;
}

void TddWebService::setStageToken(const std::string &token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stageToken = token;
}

std::string TddWebService::stageToken() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stageToken;
}

void TddWebService::attachReceiver(TddProgressReceiver *receiver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiver = receiver;
}

void TddWebService::detachReceiver(TddProgressReceiver *receiver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_receiver == receiver)
        m_receiver = nullptr;
}

bool TddWebService::hasReceiver() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_receiver != nullptr;
}

int TddWebService::reportProgress(int value, int detail)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver || !m_receiver->isEnabled())
        return 1;
    m_receiver->setProgress(value, detail);
    return 0;
}

bool TddWebService::enteredSins(QList<QByteArray> &sins) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver)
        return false;
    sins = m_receiver->enteredSins();
    return true;
}

bool TddWebService::setSavedCount(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver)
        return false;
    m_receiver->setSavedCount(count);
    return true;
}

bool TddWebService::addNoticeMessage(const QString &message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver)
        return false;
    m_receiver->addNoticeMessage(message);
    return true;
}

void TddWebService::reset()
{
    clearBusy();
    m_awaitingRedirect.store(false);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stageToken.clear();
    m_browserToken.clear();
    m_receiver = nullptr;
}

int TddWebService::buildStageRequest(const CString &taxYearText, short kind, std::string &request)
{
    const TddServiceKindInfo &info = tddServiceKindInfo(kind);
    return buildRequest(info.stageTemplate, taxYearText, kind, "tagstage", info.stageElement, nullptr, request);
}

int TddWebService::buildGetRequest(const CString &taxYearText, short kind, const std::string &token,
                                   std::string &request)
{
    const TddServiceKindInfo &info = tddServiceKindInfo(kind);
    const int rc = buildRequest(info.getTemplate, taxYearText, kind, "tagdata", info.getElement, &token, request);
    if (rc == 0 && !isWellFormedXml(QByteArray::fromStdString(request))) {
        request.clear();
        return -2;
    }
    return rc;
}

int TddWebService::buildRequest(const char *templatePath, const CString &taxYearText, short kind, const char *bodyKey,
                                const char *bodyElement, const std::string *token, std::string &request)
{
    std::string user, password;
    makeWsseCredentials(kind, user, password);
    const std::string created = getXMLDateTimeString(true).toStdString();
    const std::string nonce = makeWsseNonce();
    std::string digest, nonceBase64;
    makePasswordDigest(password, created, nonce, digest);
    Base64encode(nonceBase64, nonce.data(), nonce.size());

    KeywordMap map;
    map.set(QStringLiteral("username"), QString::fromStdString(user));
    map.set(QStringLiteral("timestamp"), QString::fromStdString(created));
    map.set(QStringLiteral("nonce"), QString::fromStdString(nonceBase64));
    map.set(QStringLiteral("digest"), QString::fromStdString(digest));
    if (token)
        map.set(QStringLiteral("tokenA"), QString::fromStdString(*token));
    map.set(QStringLiteral("taxyear"), taxYearText);
    map.set(QString::fromLatin1(bodyKey), QString::fromLatin1(bodyElement));
    return processTemplatePartInString(request, CString(templatePath), map, 0);
}

int findLastOccurrence(const std::string &text, const std::string &needle)
{
    size_t hit = text.find(needle, needle.size());
    if (hit == std::string::npos)
        return -1;
    size_t last = hit;
    while ((hit = text.find(needle, last + needle.size())) != std::string::npos)
        last = hit;
    return int(last);
}

void makeWsseCredentials(short kind, std::string &userName, std::string &password)
{
    const AppServices *app = AppServices::instance();
    const CString code = app ? app->config().NetfileSoftwareCode : CString();
    const bool code095 = code.CompareNoCase(QStringLiteral("095")) == 0;
    userName = code.toStdString() + tddServiceKindInfo(kind).userSuffix;
    if (!app) {
        password.clear();
        return;
    }
    const CT1AppConfig &c = app->config();
    if (kind == 1)
        password = (code095 ? c.tddPassword095 : c.tddPasswordOther).toStdString();
    else
        password = (code095 ? c.noaPassword095 : c.noaPasswordOther).toStdString();
}

void makePasswordDigest(const std::string &password, const std::string &created, const std::string &nonce,
                        std::string &digest)
{
    SHA1 sha;
    sha.add(nonce.data(), nonce.size());
    sha.add(created.data(), created.size());
    sha.add(password.data(), password.size());
    const QByteArray raw = sha.digest();
    Base64encode(digest, raw.constData(), size_t(raw.size()));
}

std::string makeWsseNonce()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string nonce(16, 'a');
    QRandomGenerator *random = QRandomGenerator::system();
    for (char &c : nonce)
        c = kAlphabet[random->bounded(36)];
    return nonce;
}

namespace {
bool isXmlNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
           || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

bool isSecretElement(const std::string &qname)
{
    const size_t colon = qname.rfind(':');
    const QString local = QString::fromStdString(colon == std::string::npos ? qname : qname.substr(colon + 1));
    return local.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0
           || local.compare(QLatin1String("Nonce"), Qt::CaseInsensitive) == 0;
}

// The end of the start tag that begins at from (just past its name): the
// position of its '>', skipping quoted attribute values; npos when open.
size_t startTagEnd(const std::string &text, size_t from)
{
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}
} // namespace

std::string maskWsseSecrets(const std::string &text)
{
    static const std::string kMask = "****";
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string::npos)
            break;
        size_t nameEnd = open + 1;
        while (nameEnd < text.size() && isXmlNameChar(text[nameEnd]))
            ++nameEnd;
        const std::string qname = text.substr(open + 1, nameEnd - open - 1);
        if (qname.empty() || !isSecretElement(qname)) {
            out.append(text, pos, nameEnd - pos);
            pos = nameEnd;
            continue;
        }
        const size_t tagEnd = startTagEnd(text, nameEnd);
        if (tagEnd == std::string::npos) {
            // A tag cut off: nothing after its name is shown.
            out.append(text, pos, nameEnd - pos);
            out += kMask;
            return out;
        }
        out.append(text, pos, tagEnd + 1 - pos);
        pos = tagEnd + 1;
        if (text[tagEnd - 1] == '/')
            continue; // empty element
        size_t close = text.find("</" + qname, pos);
        while (close != std::string::npos && close + 2 + qname.size() < text.size()
               && isXmlNameChar(text[close + 2 + qname.size()]))
            close = text.find("</" + qname, close + 1);
        out += kMask;
        if (close == std::string::npos)
            return out;
        pos = close;
    }
    out.append(text, pos, std::string::npos);
    return out;
}
