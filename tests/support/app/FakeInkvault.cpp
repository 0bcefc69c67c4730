#include "FakeInkvault.h"

#include <QCryptographicHash>
#include <QUrl>

#include "InkvaultSignature.h"
#include "QWebClient.h"
#include "TabWndApp.h"

const char *const FakeInkvault::loginPath = "/api/user/login";
const char *const FakeInkvault::requestsPath = "/api/signature-requests";
const char *const FakeInkvault::filingPath = "/api/filing";
const char *const FakeInkvault::templatePath = "/api/templates/latest";

void FakeInkvault::pointHere(const QString &email, const QString &password) const
{
    QWebClient::setExtraCaCertificates({FakeHttpsServer::caCertificatePath()});
    CT1AppConfig &c = TabWndApp::instance()->config();
    c.InkvaultServer = m_server.hostPort();
    c.InkvaultEmail = email;
    c.InkvaultPswd = password;
}

void FakeInkvault::answerLogin(const QByteArray &token)
{
    m_server.setAnswer(loginPath, FakeHttpsServer::Answer::json(200, "{\"access_token\":\"" + token + "\"}"));
}

QList<QPair<QString, QString>> FakeInkvault::formItems(const FakeHttpsServer::Request &r)
{
    QList<QPair<QString, QString>> out;
    if (r.body.isEmpty())
        return out;
    for (const QByteArray &pair : r.body.split('&')) {
        const int eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        out.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return out;
}

namespace {
// The value of a quoted parameter of a Content-Disposition line.
QByteArray parameter(const QByteArray &line, const QByteArray &name)
{
    const QByteArray key = name + "=\"";
    int at = line.indexOf("; " + key);
    if (at < 0)
        return {};
    at += 2 + key.size();
    return line.mid(at, line.indexOf('"', at) - at);
}
} // namespace

QList<FakeInkvault::Part> FakeInkvault::parts(const FakeHttpsServer::Request &r)
{
    QList<Part> out;
    const QByteArray type = r.header("Content-Type");
    const int b = type.indexOf("boundary=");
    if (b < 0)
        return out;
    QByteArray boundary = type.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int pos = r.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (r.body.mid(pos, 2) == "--")
            break;
        pos += 2; // CR LF
        const int headEnd = r.body.indexOf("\r\n\r\n", pos);
        const int next = r.body.indexOf("\r\n" + delimiter, headEnd);
        if (headEnd < 0 || next < 0)
            break;
        Part p;
        for (const QByteArray &line : r.body.mid(pos, headEnd - pos).split('\n')) {
            if (line.toLower().startsWith("content-disposition:")) {
                p.name = parameter(line.trimmed(), "name");
                p.fileName = parameter(line.trimmed(), "filename");
            }
        }
        p.value = r.body.mid(headEnd + 4, next - headEnd - 4);
        out.append(p);
        pos = next + 2;
    }
    return out;
}

QString FakeInkvault::expectedSignature(const QString &func, const QString &form, const QString &value)
{
    const QString input =
        QStringLiteral("KV9R2024") + func + QStringLiteral("KV9R2024_") + form + value + WF_INKVAULT_SIGNATURE;
    return QString::fromLatin1(QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256).toHex());
}
