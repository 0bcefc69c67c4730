#include "CFilingResult.h"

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
