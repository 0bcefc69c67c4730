#pragma once
// Queries to the product web server: the release stamp of the latest
// revision of this edition and year, and the new-version check built on it.
#include <QString>
#include "CString.h"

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
    // The check runs inside the main window's show event: never wait long.
    static constexpr int QueryTimeoutMs = 10000;

    // Asks the product web server.  kw1 and kw2 are UTF-8 texts.  Returns the
    // reply's status code, -1 when the reply holds no number or the server
    // did not answer with an HTTP 2xx status, -100 when the exchange failed;
    // sets text to the reply's word only for the codes 199, 200 and 201.
    int queryInfo(const char *kw1, const char *kw2, CString &text);
    int queryInfo(const QString &host, const char *kw1, const char *kw2, CString &text);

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
