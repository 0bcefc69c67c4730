#include "NOATaxDataOnePerson.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QXmlStreamReader>
#include <cstring>
#include <tinyxml.h>
#include <vector>

#include "BwWaitCursor.h"
#include "BwXml.h"
#include "DownloadLog.h"
#include "DownloadStore.h"
#include "Edition.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "TddWebService.h"

NOATaxDataOnePerson::NOATaxDataOnePerson(const CString &programNoaFolder_, const CString &noaFilesFolder_, int taxYear_)
    : programNoaFolder(programNoaFolder_), noaFilesFolder(noaFilesFolder_), taxYear(taxYear_)
{}

NOATaxDataOnePerson::~NOATaxDataOnePerson() = default;

int NOATaxDataOnePerson::parse(TiXmlNode *itemNode)
{
    TiXmlElement *item = itemNode ? itemNode->ToElement() : nullptr;
    const TiXmlElement *id = item ? item->FirstChildElement("IndividualTaxpayerIdentifier") : nullptr;
    if (!id)
        return -1;
    identifier = id->GetText() ? id->GetText() : "";
    for (const TiXmlElement *e = item->FirstChildElement("AssessmentSummaryText"); e; e = e->NextSiblingElement()) {
        const char *lang = e->Attribute("xml:lang");
        if (lang && QString::fromUtf8(lang).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            assessmentSummaryText = e->GetText() ? e->GetText() : "";
    }
    hasT1Notice = item->FirstChildElement("T1Notice") != nullptr;
    return 0;
}

QString NOATaxDataOnePerson::maskedSin(const std::string &sin)
{
    const QString typed = QString::fromUtf8(sin.c_str());
    return QStringLiteral("xxxxx") + typed.mid(5);
}

QString NOATaxDataOnePerson::noticeMessage(const QString &sin) const
{
    if (assessmentSummaryText.empty())
        return QStringLiteral("For tax payer (S.I.N. %1), no message presents.").arg(sin);
    return QStringLiteral("For tax payer (S.I.N. %1), %2.").arg(sin, QString::fromUtf8(assessmentSummaryText.c_str()));
}

QString NOATaxDataOnePerson::htmlPath(const QString &masked) const
{
    return QDir(noaFilesFolder).filePath(QStringLiteral("noa%1_%2.html").arg(QString::number(kTaxYear), masked));
}

namespace {

bool isAccountElement(const QStringRef &qualifiedName)
{
    const int colon = qualifiedName.lastIndexOf(QLatin1Char(':'));
    return qualifiedName.mid(colon + 1) == QLatin1String("MaskedAccountNumber");
}

// Read back as an XML reader reads it: the notice is well-formed and every
// account element holds the masked text and nothing else.
bool allAccountsMasked(const std::string &xml, const QString &masked)
{
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), int(xml.size())));
    reader.setNamespaceProcessing(false);
    int inside = 0; // depth within an account element, 0 outside
    QString content;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (inside == 0) {
            if (token == QXmlStreamReader::StartElement && isAccountElement(reader.qualifiedName())) {
                inside = 1;
                content.clear();
            }
            continue;
        }
        if (token == QXmlStreamReader::Characters) {
            content += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            if (content != masked)
                return false;
            inside = 0;
        } else if (token != QXmlStreamReader::Invalid) {
            return false; // an element, comment or anything else inside
        }
    }
    return !reader.hasError();
}

} // namespace

bool NOATaxDataOnePerson::maskAccountNumbers(std::string &xml, const std::string &masked)
{
    std::vector<XmlElementSpan> spans;
    if (!findXmlElementSpans(xml, "MaskedAccountNumber", spans))
        return false; // an account number whose element cannot be followed
    const QString maskedText = QString::fromLatin1(masked.data(), int(masked.size()));
    const std::string content = convertToXMLString(maskedText).toUtf8().toStdString();
    std::string out = xml;
    // From the last to the first, so the earlier spans stay where they are.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        if (it->end == it->startTagEnd) {
            // "<MaskedAccountNumber/>": give it the masked content and an end tag.
            size_t nameEnd = it->start + 1;
            while (nameEnd < out.size() && std::strchr(" \t\r\n/>", out[nameEnd]) == nullptr)
                ++nameEnd;
            const std::string qname = out.substr(it->start + 1, nameEnd - it->start - 1);
            const size_t slash = out.rfind('/', it->startTagEnd - 1);
            out.replace(it->start, it->end - it->start,
                        out.substr(it->start, slash - it->start) + ">" + content + "</" + qname + ">");
        } else {
            out.replace(it->startTagEnd, it->endTagStart - it->startTagEnd, content);
        }
    }
    if (!allAccountsMasked(out, dropXmlDisallowed(maskedText)))
        return false;
    xml = out;
    return true;
}

int NOATaxDataOnePerson::requestHtml(const QString &path, const char *createTime, const std::string &xml)
{
    BwWaitCursor cursor;
    QString answer;
    bool ok = false;
    try {
        const QString url = QStringLiteral("https://") + TabWndApp::instance()->config().WrenfoldWebServer
                            + QStringLiteral("/wrenfoldnoaserv/WrenfoldNOAServ");
        QWebClient client(url, true);
        client.addQueryItem(QStringLiteral("noaxml"), QString::fromUtf8(xml.c_str()));
        client.addQueryItem(QStringLiteral("testtime"), QString::fromUtf8(createTime ? createTime : ""));
        client.addQueryItem(QStringLiteral("taxyear"), QString::number(kTaxYear));
        client.addQueryItem(QStringLiteral("xsltType"), QStringLiteral("t1noa_2023"));
        ok = client.post(answer) && client.lastStatus() >= 200 && client.lastStatus() < 300;
    } catch (...) {
        ok = false;
    }
    // No page rather than an empty or error page: the records dialog then
    // reports the page missing.
    if (!ok) {
        QFile::remove(path);
        return -1;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    const QByteArray bytes = answer.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (!written) {
        QFile::remove(path);
        return -1;
    }
    return 0;
}

int NOATaxDataOnePerson::save(QSqlDatabase &db, FILE *log, const std::string &sin, std::string &xml)
{
    return DownloadStore::guardedSave(log, [&] {
        const QByteArray createTime = getXMLDateTimeString(false).toUtf8();
        const QString masked = maskedSin(sin);
        // Never kept or sent unmasked.
        if (!maskAccountNumbers(xml, masked.toLatin1().toStdString())) {
            tddLog(log, "account number not masked, notice not saved\n");
            tddFlush(log);
            return -1;
        }
        QString stored;
        int xslt = 0;
        if (hasT1Notice) {
            // Rendered before the transaction, so the database is not held
            // while the service answers.
            stored = htmlPath(masked);
            xslt = requestHtml(stored, createTime.constData(), xml);
        } else {
            stored = noticeMessage(masked);
        }
        const int result = DownloadStore(db).saveNotice(sin, createTime.constData(), xml, stored, taxYear);
        if (hasT1Notice)
            tddLog(log, "xslt=%d save into db=%d\n", xslt, result);
        else
            tddLog(log, "save into db=%d\n", result);
        tddFlush(log);
        return result;
    });
}
