#include "TaxSlip.h"

#include <tinyxml.h>

#include "BwHtml.h"
#include "BwUtils.h"
#include "BwXml.h"
#include "FormTables.h"

TaxSlip::~TaxSlip() = default;

CString TaxSlip::slipTypeName() const
{
    if (slipType < SLIP_CODE_FIRST || slipType > SLIP_CODE_LAST)
        return CString();
    return CString(Global_Slips_Info[slipType].name);
}

int TaxSlip::parseCommonElement(const char *name, const char *text)
{
    if (stringEndwith(name, "IssuerName", false))
        issuerName = text;
    return 0;
}

int TaxSlip::parseBoxes(const TiXmlElement *slip)
{
    Q_UNUSED(slip)
    return 0;
}

bool slipBoxNumber(const TiXmlElement *element, const char **box)
{
    const char *b = element->Attribute("boxNumber");
    if (box)
        *box = b;
    return b != nullptr;
}

int TaxSlip::parse(const TiXmlElement *slip)
{
    if (!slip)
        return 0;
    for (const TiXmlElement *e = slip->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *text = e->GetText();
        if (!text || !*text)
            continue;
        const char *name = e->Value();
        if (stringEndwith(name, "TaxYear", false))
            taxYear = text;
        const char *box = nullptr;
        if (slipBoxNumber(e, &box))
            boxValues[box] = CString(text);
        else
            parseCommonElement(name, text);
    }
    version = elementSubText(slip, "SlipVersionDescription");
    return 0;
}

int TaxSlip::appendHtmlHeader(CString &html, int position)
{
    html += QStringLiteral("<b><font color='red'>%1 - %2</font></b><br>")
                .arg(QString::number(position), htmlEscaped(slipTypeName().toUtf8().constData()));
    toHtmlOneLineItem(html, taxYear, "Tax Year", "");
    toHtmlOneLineItem(html, version, "Version", "");
    return 0;
}

int TaxSlip::appendHtmlBoxes(CString &html)
{
    int visited = 0;
    for (const auto &box : boxValues) {
        ++visited;
        const auto label = boxLabels.find(box.first);
        if (label != boxLabels.end())
            appendHtmlBoxLine(html, box.first.c_str(), label->second.toUtf8().constData(), "");
    }
    return visited;
}

bool TaxSlip::appendHtmlBoxLine(CString &html, const char *box, const char *label, const char *defaultText)
{
    const std::string value = boxText(box);
    if (value.empty())
        return false;
    if (QString::fromStdString(value).compare(QString::fromUtf8(defaultText ? defaultText : ""), Qt::CaseInsensitive)
        == 0)
        return false;
    html += htmlEscaped(label);
    html += QLatin1String(": ");
    html += htmlEscaped(value.c_str());
    html += QLatin1String("<br>\n");
    return true;
}

std::string TaxSlip::boxText(const char *box) const
{
    const auto it = boxValues.find(box ? box : "");
    return it == boxValues.end() ? std::string() : it->second.trimmed().toStdString();
}

CString TaxSlip::boxString(const char *box) const
{
    const auto it = boxValues.find(box ? box : "");
    return it == boxValues.end() ? CString() : CString(it->second.trimmed());
}

double TaxSlip::boxAmount(const char *box) const
{
    const auto it = boxValues.find(box ? box : "");
    return it == boxValues.end() ? 0.0 : myStringToDouble(it->second.toUtf8());
}

void TaxSlip::setLabels(std::initializer_list<std::pair<const char *, const char *>> labels)
{
    for (const auto &l : labels)
        boxLabels[l.first] = CString(l.second);
}
