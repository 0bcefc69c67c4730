#include "CFilingResult.h"

#include <QStringList>
#include <tinyxml.h>

#include "BwUtils.h"
#include "BwXml.h"

CFilingResult::CFilingResult(int kindOfCall) : kind(kindOfCall), resultCode("-100")
{
    GetCurTime(time, 0);
}

bool CFilingResult::hasCode184() const
{
    return resultCode.length() >= 3 && resultCode.Left(3).Compare(QStringLiteral("184")) == 0;
}

int appendMessageTextsHtml(CString &out, const TiXmlElement *first)
{
    if (!first)
        return 0;
    out.clear();
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
        out += elementText(e).replace(QChar(0x2019), QLatin1Char('\''));
        out += QLatin1String("<br/>");
    }
    return 0;
}

int appendHyperlinksHtml(QString &out, const TiXmlElement *first)
{
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
        out += QLatin1String("<br/><a href='");
        out += elementText(e->FirstChildElement("t1rsp:HyperlinkTarget"));
        out += QLatin1String("'>");
        out += elementText(e->FirstChildElement("t1rsp:HyperlinkText"));
        out += QLatin1String("</a><br/>");
    }
    return 0;
}

TiXmlElement *messageTextOf(const MyTiXmlHandle &holder)
{
    return holder.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").ToElement();
}

TiXmlElement *hyperlinkOf(const MyTiXmlHandle &holder)
{
    return holder.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:Hyperlink").ToElement();
}

void readProcessingError(const MyTiXmlHandle &error, CFilingResult *out)
{
    appendMessageTextsHtml(out->message, messageTextOf(error));
    appendHyperlinksHtml(out->message, hyperlinkOf(error));
    const MyTiXmlHandle description = error.FirstChildElement("t1rsp:ErrorCodeDescription");
    if (TiXmlElement *code = description.FirstChildElement("t1rsp:ErrorCode").ToElement()) {
        const QString text = elementText(code);
        out->errorText += text;
        out->message += QStringLiteral("<br/>Error code: (%1)<br/>").arg(text);
    }
    if (TiXmlElement *first = messageTextOf(description)) {
        out->message += QLatin1String("<br/>Error Message:<br/>");
        QStringList texts;
        for (TiXmlElement *e = first; e; e = e->NextSiblingElement())
            texts.append(elementText(e).replace(QChar(0x2019), QLatin1Char('\'')));
        out->message += texts.join(QLatin1String("<br/>"));
    }
}
