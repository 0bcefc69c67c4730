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
    html += QLatin1String("<b><font color='red'>");
    html += QString::number(position);
    html += QLatin1String(" - ");
    appendHtmlEscaped(html, slipTypeName().toUtf8().constData());
    html += QLatin1String("</font></b><br>");
    toHtmlOneLineItem(html, taxYear, "Tax Year", "");
    toHtmlOneLineItem(html, version, "Version", "");
    return 0;
}

int TaxSlip::appendHtmlBoxes(CString &html)
{
    int visited = 0;
    for (const auto &box : boxValues) {
        ++visited;
        if (const char *label = boxLabels ? boxLabels->find(box.first) : nullptr)
            appendHtmlBoxValue(html, box.second, label, "");
    }
    return visited;
}

bool TaxSlip::appendHtmlBoxLine(CString &html, const char *box, const char *label, const char *defaultText)
{
    const auto it = boxValues.find(box ? box : "");
    return it != boxValues.end() && appendHtmlBoxValue(html, it->second, label, defaultText);
}

bool TaxSlip::appendHtmlBoxValue(CString &html, const CString &raw, const char *label, const char *defaultText)
{
    // The value is the trimmed text as UTF-8 (boxText).  A text with a NUL
    // or a lone surrogate does not come back the same from UTF-8: such a
    // text takes the conversion; any other is used as it is.
    QString value = raw.trimmed();
    bool plain = true;
    for (const QChar c : qAsConst(value)) {
        if (c.unicode() == 0 || c.isSurrogate()) {
            plain = false;
            break;
        }
    }
    if (plain) {
        if (value.isEmpty())
            return false;
        // A value that is not empty never equals an empty default.
        if (defaultText && *defaultText && value.compare(QString::fromUtf8(defaultText), Qt::CaseInsensitive) == 0)
            return false;
    } else {
        const std::string bytes = value.toStdString();
        if (bytes.empty())
            return false;
        if (QString::fromStdString(bytes).compare(QString::fromUtf8(defaultText ? defaultText : ""),
                                                  Qt::CaseInsensitive)
            == 0)
            return false;
        value = QString::fromUtf8(bytes.c_str());
    }
    appendHtmlEscaped(html, label);
    html += QLatin1String(": ");
    appendHtmlEscaped(html, value);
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

SlipBoxLabels::SlipBoxLabels(std::initializer_list<std::pair<const char *, const char *>> labels)
{
    // Sorted by key; of two labels of one box the later one counts.
    for (const auto &l : labels)
        m_labels.emplace_back(l.first, l.second);
    std::stable_sort(m_labels.begin(), m_labels.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::pair<std::string_view, const char *>> unique;
    for (const auto &l : m_labels) {
        if (!unique.empty() && unique.back().first == l.first)
            unique.back().second = l.second;
        else
            unique.push_back(l);
    }
    m_labels.swap(unique);
}

const char *SlipBoxLabels::find(std::string_view box) const
{
    const auto it = std::lower_bound(m_labels.begin(), m_labels.end(), box,
                                     [](const auto &l, std::string_view key) { return l.first < key; });
    return (it != m_labels.end() && it->first == box) ? it->second : nullptr;
}
