#include "NOATaxDataOnePerson.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <tinyxml.h>

#include "BwXml.h"
#include "DownloadStorage.h"
#include "QWebClient.h"
#include "TabWndApp.h"

namespace {

// The override cursor belongs to the GUI thread: a worker leaves it alone.
class WaitCursor
{
public:
    WaitCursor()
    {
        m_set = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (m_set)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set = false;
};

bool isNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/';
}

// The position of the '>' that closes the tag starting at lt, skipping
// quoted attribute values; npos when there is none.
size_t tagEnd(const std::string &xml, size_t lt)
{
    char quote = 0;
    for (size_t i = lt + 1; i < xml.size(); ++i) {
        const char c = xml[i];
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
    return QDir(noaFilesFolder).filePath(QStringLiteral("noa2024_%1.html").arg(masked));
}

bool NOATaxDataOnePerson::maskAccountNumbers(std::string &xml, const std::string &masked)
{
    static const std::string kName = "MaskedAccountNumber";
    std::string out = xml;
    size_t from = 0;
    while (true) {
        const size_t lt = out.find('<', from);
        if (lt == std::string::npos)
            break;
        size_t nameEnd = lt + 1;
        while (nameEnd < out.size() && !isNameEnd(out[nameEnd]))
            ++nameEnd;
        const std::string qname = out.substr(lt + 1, nameEnd - lt - 1);
        const size_t colon = qname.rfind(':');
        const std::string local = colon == std::string::npos ? qname : qname.substr(colon + 1);
        const size_t gt = tagEnd(out, lt);
        if (gt == std::string::npos) {
            if (local == kName)
                return false; // a cut-off start tag of the account number
            break;
        }
        if (local != kName || qname.empty() || qname[0] == '/') {
            from = lt + 1;
            continue;
        }
        if (out[gt - 1] == '/') {
            // An empty element: give it the masked content and an end tag.
            const std::string open = out.substr(lt, gt - 1 - lt) + ">";
            const std::string element = open + masked + "</" + qname + ">";
            out.replace(lt, gt + 1 - lt, element);
            from = lt + element.size();
            continue;
        }
        // The matching end tag: "</" qname, optional blanks, ">".
        const std::string endOpen = "</" + qname;
        size_t end = gt + 1;
        size_t endClose = std::string::npos;
        while ((end = out.find(endOpen, end)) != std::string::npos) {
            size_t k = end + endOpen.size();
            while (k < out.size() && (out[k] == ' ' || out[k] == '\t' || out[k] == '\r' || out[k] == '\n'))
                ++k;
            if (k < out.size() && out[k] == '>') {
                endClose = k;
                break;
            }
            end += endOpen.size();
        }
        if (endClose == std::string::npos)
            return false;
        out.replace(gt + 1, end - gt - 1, masked);
        from = gt + 1 + masked.size() + (endClose - end) + 1;
    }
    xml = out;
    return true;
}

int NOATaxDataOnePerson::requestHtml(const QString &path, const char *createTime, const std::string &xml)
{
    WaitCursor cursor;
    QString answer;
    bool ok = false;
    try {
        const QString url = QStringLiteral("https://") + TabWndApp::instance()->config().WrenfoldWebServer
                            + QStringLiteral("/wrenfoldnoaserv/WrenfoldNOAServ");
        QWebClient client(url, true);
        client.addQueryItem(QStringLiteral("noaxml"), QString::fromUtf8(xml.c_str()));
        client.addQueryItem(QStringLiteral("testtime"), QString::fromUtf8(createTime ? createTime : ""));
        client.addQueryItem(QStringLiteral("taxyear"), QStringLiteral("2024"));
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
    bool inTransaction = false;
    try {
        const QByteArray createTime = getXMLDateTimeString(false).toUtf8();
        const QString masked = maskedSin(sin);
        // Never kept or sent unmasked.
        if (!maskAccountNumbers(xml, masked.toLatin1().toStdString())) {
            tddLog(log, "account number not masked, notice not saved\n");
            if (log)
                std::fflush(log);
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
        int result = 0;
        inTransaction = db.transaction();
        if (inTransaction) {
            const int uid = findOrInsertTaxpayer(db, sin.c_str());
            if (uid != 0)
                result = replaceNoticeRecord(db, uid, createTime.constData(), xml.c_str(), stored.toUtf8().constData(),
                                             taxYear);
            if (result != 1 || !db.commit()) {
                db.rollback();
                result = 0;
            }
            inTransaction = false;
        }
        if (hasT1Notice)
            tddLog(log, "xslt=%d save into db=%d\n", xslt, result);
        else
            tddLog(log, "save into db=%d\n", result);
        if (log)
            std::fflush(log);
        return result;
    } catch (...) {
        if (inTransaction)
            db.rollback();
        tddLog(log, "failed to save into db\n");
        if (log)
            std::fflush(log);
        return -1;
    }
}
