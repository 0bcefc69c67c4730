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
    html += cell(label);
    html += QLatin1String(": ");
    html += cell(shown);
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
