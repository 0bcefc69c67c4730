#include "FilingTransport.h"

#include <QFile>
#include <atomic>

#include "BwUtils.h"
#include "KeywordMap.h"
#include "NetfileRequests.h"
#include "QWebClient.h"
#include "TabWndApp.h"

namespace {
std::atomic<int> s_timeoutMs{QWebClient::DefaultTimeoutMs};
}

int filingTransferTimeout()
{
    return s_timeoutMs.load();
}

void setFilingTransferTimeout(int ms)
{
    s_timeoutMs.store(ms);
}

QString filingEndpoint(const QString &host, const char *path)
{
    return QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), host, QString::fromUtf8(path));
}

bool postFilingRequest(const QString &url, const std::string &request, QString &answer)
{
    QWebClient client(url.toUtf8(), true);
    client.setTransferTimeout(filingTransferTimeout());
    const QByteArray body(request.data(), static_cast<int>(request.size()));
    return client.postSoapXML(body, "text/xml; charset=UTF-8", nullptr, nullptr, answer);
}

FILE *openFilingTrace(bool append)
{
    CString path;
    TabWndApp::instance()->filingFilePath(path, 1);
    return std::fopen(QFile::encodeName(path).constData(), append ? "a" : "w");
}

void writeTrace(FILE *file, const QString &text)
{
    if (!file)
        return;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file);
}

void writeTrace(FILE *file, const std::string &text)
{
    if (file)
        std::fwrite(text.data(), 1, text.size(), file);
}

void writeTrace(FILE *file, const char *text)
{
    if (file && text)
        std::fputs(text, file);
}

void closeTrace(FILE *&file)
{
    if (file)
        std::fclose(file);
    file = nullptr;
}

bool beginTransmission(KeywordMap &map, bool netfile, const std::string &xml, std::string &request, CString &now,
                       FILE *&file)
{
    GetCurTime(now, 0);
    file = openFilingTrace(false);
    map.set(QStringLiteral("origip"), QStringLiteral("0.0.0.0"));
    return buildNetfileRequest(netfile, map, xml, request) == 0;
}
