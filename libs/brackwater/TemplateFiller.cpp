#include "TemplateFiller.h"

#include <QFile>

#include "BwXml.h"
#include "KeywordMap.h"

namespace {

const QLatin1String kOpen("$$(");

// One line (with its line end) filled; false when an optional placeholder
// on it has nothing to give, so the line is left out.
bool fillLine(const QStringRef &line, const KeywordMap &map, QString &out)
{
    int pos = 0;
    QString filled;
    while (true) {
        const int start = line.indexOf(kOpen, pos);
        const int close = start < 0 ? -1 : line.indexOf(QLatin1Char(')'), start + kOpen.size());
        if (start < 0 || close < 0) {
            filled += line.mid(pos);
            break;
        }
        filled += line.mid(pos, start - pos);
        QString name = line.mid(start + kOpen.size(), close - start - kOpen.size()).toString();
        const bool optional = name.endsWith(QLatin1Char('0'));
        if (optional)
            name.chop(1);
        const KeywordMap::Entry *entry = map.find(name);
        if (optional && (!entry || entry->value.isEmpty()))
            return false;
        if (entry)
            filled += entry->prebuilt ? QString(entry->value) : QString(convertToXMLString(entry->value));
        pos = close + 1;
    }
    out += filled;
    return true;
}

} // namespace

QString fillTemplateText(const QString &templateText, const KeywordMap &map)
{
    QString out;
    out.reserve(templateText.size());
    int pos = 0;
    while (pos < templateText.size()) {
        int end = templateText.indexOf(QLatin1Char('\n'), pos);
        end = end < 0 ? templateText.size() : end + 1;
        fillLine(templateText.midRef(pos, end - pos), map, out);
        pos = end;
    }
    return out;
}

int loadFileToQString(const QString &path, QString &text, int flags)
{
    Q_UNUSED(flags)
    text.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    text = QString::fromUtf8(f.readAll());
    return 0;
}

int processTemplateText(std::string &out, const QString &templateText, const KeywordMap &map, int flags)
{
    Q_UNUSED(flags)
    out = fillTemplateText(templateText, map).toStdString();
    return 0;
}

int processTemplatePartInString(std::string &out, const CString &templatePath, const KeywordMap &map, int flags)
{
    out.clear();
    QString text;
    if (loadFileToQString(templatePath, text, flags) != 0)
        return 1;
    return processTemplateText(out, text, map, flags);
}

int processTemplatePartInString(CString &out, const CString &templatePath, const KeywordMap &map, int flags)
{
    out.clear();
    QString text;
    if (loadFileToQString(templatePath, text, flags) != 0)
        return 1;
    out = fillTemplateText(text, map);
    return 0;
}

int processTemplatePart(std::string &out, const char *templatePath, const KeywordMap &map, int flags)
{
    if (!templatePath) {
        out.clear();
        return 1;
    }
    return processTemplatePartInString(out, CString(templatePath), map, flags);
}
