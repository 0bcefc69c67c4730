#pragma once
// Queries to the product web server: the release stamp of the latest
// revision of this edition and year, and the new-version check built on it.
#include <QString>
#include <QByteArray>
#include "CString.h"
#include "Edition.h"

class QWidget;

class CWebInfoUtil
{
public:
    CWebInfoUtil() = default;
    virtual ~CWebInfoUtil();

    // This program's own release stamp (year, month, day).
    static const char *releaseStamp() { return "20250423"; }
    // The product web server's host and the site address named to the user.
    static const char *productServerHost() { return "www.wrenfold.example"; }
    static const char *productSiteAddress() { return "www.wrenfold.example"; }
    static const char *infoPath() { return "/phpproj/pelmora/info/wrenfoldinfo.php"; }
    // The query's product identifier (kw1) and request (kw2).
    static QByteArray productKey() { return "VB8NonResi-" + QByteArray::number(kTaxYear); }
    static const char *latestRequest() { return "latest"; }
    // Nobody waits on a server that does not answer for longer.
    static constexpr int QueryTimeoutMs = 10000;

    // Asks the product web server.  kw1 and kw2 are UTF-8 texts.  Returns the
    // reply's status code, -1 when the reply holds no number or the server
    // did not answer with an HTTP 2xx status, -100 when the exchange failed;
    // sets text to the reply's word only for the codes 199, 200 and 201.
    int queryInfo(const char *kw1, const char *kw2, CString &text);
    int queryInfo(const QString &host, const char *kw1, const char *kw2, CString &text);

    // The status code of an answer that arrived with the HTTP status
    // httpStatus: -1 for an HTTP status other than 2xx or a body that holds
    // no number; text set as by queryInfo.
    static int readAnswer(int httpStatus, const QByteArray &body, CString &text);
    // The information box (parent: the main window) when latest names a
    // release newer than ownStamp.  True when it was shown.
    static bool announceIfNewer(const CString &latest, QWidget *parent,
                                const QString &ownStamp = QString::fromLatin1(releaseStamp()));

    // The new-version check: no request at all in testing mode; otherwise an
    // information box (parent: the main window) when the server names a
    // release newer than ownStamp.  Always 0.
    static int checkNewVersion(const QString &host, bool testingMode, QWidget *parent,
                               const QString &ownStamp = QString::fromLatin1(releaseStamp()));
    // Only a date stamp of eight digits later than ownStamp is newer.
    static bool isNewerRelease(const QString &stamp, const QString &ownStamp);
    // Reads "<integer> <word>" like the C format "%d %s" with a word of at
    // most 255 bytes; false when the reply does not start with a number.
    static bool parseReply(const QByteArray &reply, int &code, QByteArray &word);
};
