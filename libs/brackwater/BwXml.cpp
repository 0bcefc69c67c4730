#include "BwXml.h"

#include <cstring>
#include "BwClock.h"

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name, const char *prefixHint) const
{
    TiXmlNode *self = ToNode();
    if (!self || !name)
        return MyTiXmlHandle(static_cast<TiXmlNode *>(nullptr));
    if (TiXmlElement *exact = self->FirstChildElement(name))
        return MyTiXmlHandle(exact);
    if (!prefixHint || !*prefixHint)
        return MyTiXmlHandle(static_cast<TiXmlNode *>(nullptr));
    const size_t hintLen = std::strlen(prefixHint);
    for (TiXmlElement *e = self->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *value = e->Value();
        const char *colon = std::strchr(value, ':');
        if (colon && std::strncmp(value, prefixHint, hintLen) == 0 && std::strcmp(colon + 1, name) == 0)
            return MyTiXmlHandle(e);
    }
    return MyTiXmlHandle(static_cast<TiXmlNode *>(nullptr));
}

const char *getElementSubEleStringText(const TiXmlElement *element, const char *name)
{
    if (!element || !name)
        return nullptr;
    const TiXmlElement *child = element->FirstChildElement(name);
    if (!child)
        return nullptr;
    const char *text = child->GetText();
    return text ? text : "";
}

int getElementSubEleStringAsInt(const TiXmlElement *element, const char *name, int def)
{
    const char *text = getElementSubEleStringText(element, name);
    if (!text)
        return def;
    bool ok = false;
    const int v = QByteArray(text).trimmed().toInt(&ok);
    return ok ? v : def;
}

QString elementText(const TiXmlElement *element)
{
    const char *text = element ? element->GetText() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

CString GetDateStr(const QDate &date, int style)
{
    if (!date.isValid())
        return CString();
    switch (style) {
    case 1: return date.toString(QStringLiteral("yyyyMMdd"));
    case 2: return date.toString(QStringLiteral("yyyy-MM-dd"));
    default: return CString();
    }
}

CString convertToXMLString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

// --- readers of the downloaded tax data ------------------------------------

bool getElementSubEleStringAsBool(const TiXmlElement *element, const char *name, bool def)
{
    const char *text = getElementSubEleStringText(element, name);
    if (!text)
        return def;
    const QString t = QString::fromUtf8(text).trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0.0;
}

const char *getElementSubEleStringAttribute(const TiXmlElement *element, const char *childName,
                                            const char *attributeName)
{
    if (!element || !childName || !attributeName)
        return nullptr;
    const TiXmlElement *child = element->FirstChildElement(childName);
    return child ? child->Attribute(attributeName) : nullptr;
}

CString getXMLDateTimeString(bool utc)
{
    const QDateTime now = BwClock::now();
    if (utc)
        return now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}
