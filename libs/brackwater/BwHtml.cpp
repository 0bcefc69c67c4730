#include "BwHtml.h"

#include <cmath>
#include <QRegularExpression>
#include <QString>

namespace {
QString cell(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8).toHtmlEscaped() : QString();
}
} // namespace

void toHtmlTableStart(CString &html)
{
    html += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
}

void toHtmlOneTableRow(CString &html, const std::string &first, const char *second, const char *third)
{
    html += QLatin1String("<tr><td>") + cell(first.c_str()) + QLatin1String("</td><td>") + cell(second)
            + QLatin1String("</td><td>") + cell(third) + QLatin1String("</td></tr>\n");
}

void toHtmlTableEnd(CString &html)
{
    html += QLatin1String("</table>\n");
}

void myDoubleToString(double value, int digits, CString &out)
{
    if (!std::isfinite(value))
        value = 0.0;
    const int decimals = digits < 0 ? -digits : digits;
    QString text = QString::number(value, 'f', decimals);
    if (digits >= 0 && text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // Rounding a small negative amount gives "-0.00": an amount of nothing
    // carries no sign.
    if (text.startsWith(QLatin1Char('-')) && text.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0)
        text.remove(0, 1);
    out = text;
}

// --- lines of the downloaded-data pages ------------------------------------
void toHtmlOneLineItem(CString &html, const char *value, const char *label, const char *defaultText)
{
    const char *shown = (value && *value) ? value : defaultText;
    appendHtmlEscaped(html, label);
    html += QLatin1String(": ");
    appendHtmlEscaped(html, shown);
    html += QLatin1String("<br>\n");
}

void toHtmlOneLineItem(CString &html, const std::string &value, const char *label, const char *defaultText)
{
    toHtmlOneLineItem(html, value.c_str(), label, defaultText);
}

void toHtmlNewLine(CString &html)
{
    html += QLatin1String("<br>\n");
}

QString htmlEscaped(const char *utf8)
{
    return cell(utf8);
}

namespace {
// The entity of the characters QString::toHtmlEscaped replaces; null for
// any other.
inline const char *entity(ushort c)
{
    switch (c) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}
} // namespace

void appendHtmlEscaped(CString &html, const char *utf8)
{
    if (!utf8)
        return;
    const char *p = utf8;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    if (*p) {
        appendHtmlEscaped(html, QString::fromUtf8(utf8));
        return;
    }
    // Plain ASCII reads the same as Latin-1: appended in runs between the
    // replaced characters.
    const char *run = utf8;
    for (p = utf8; *p; ++p) {
        if (const char *e = entity(static_cast<unsigned char>(*p))) {
            html.append(QLatin1String(run, int(p - run)));
            html.append(QLatin1String(e));
            run = p + 1;
        }
    }
    html.append(QLatin1String(run, int(p - run)));
}

void appendHtmlEscaped(CString &html, const QString &text)
{
    const QChar *d = text.constData();
    const int n = text.size();
    int run = 0;
    for (int i = 0; i < n; ++i) {
        if (const char *e = entity(d[i].unicode())) {
            html.append(d + run, i - run);
            html.append(QLatin1String(e));
            run = i + 1;
        }
    }
    html.append(d + run, n - run);
}
