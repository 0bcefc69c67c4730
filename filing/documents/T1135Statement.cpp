// The T1135 statement: the program writes its software elements and its
// closing tags from templates; the form writes the body in between.
#include <string>

#include "T1135Statement.h"

#include "BwXml.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "KeywordMap.h"
#include "NetfileRequests.h"
#include "PreparerSettings.h"
#include "TaxData_T1135New.h"
#include "TaxEnums.h"
#include "TemplateFiller.h"

namespace {

const char *const kPart1 = ":/net/net/t1135part1.xmt";
const char *const kPart2 = ":/net/net/t1135part2.xmt";
const char *const kPart3 = ":/net/net/t1135part3.xmt";
const char *const kPartEnd = ":/net/net/t1135partend.xmt";
const int kTemplateFlags = 64;
const int kStatementNotWellFormed = -101;

// Fills one program-side part and appends it, also what a failed fill left.
int appendFilled(QString &out, const char *templatePath, const KeywordMap &map)
{
    std::string filled;
    const int rc = processTemplatePartInString(filled, CString(templatePath), map, kTemplateFlags);
    out += QString::fromUtf8(filled.c_str(), int(filled.size()));
    return rc;
}

} // namespace

int buildT1135Xml(IndividualTaxData &person, QString &out)
{
    auto *form = dynamic_cast<TaxData_T1135New *>(person.getForm(FORM_T1135, 0, false));
    if (!form)
        return -100;
    initNetTemplates();
    KeywordMap map;
    const struct
    {
        const char *key;
        const char *path;
    } parts[] = {{"t1135part1", kPart1}, {"t1135part2", kPart2}, {"t1135part3", kPart3}, {"t1135partend", kPartEnd}};
    for (const auto &part : parts) {
        QString text;
        loadFileToQString(QString::fromLatin1(part.path), text, kTemplateFlags);
        map.set(QString::fromLatin1(part.key), text);
    }

    int rc = appendT1135Header(out, map);
    if (rc != 0)
        return rc;
    CString body;
    rc = form->getT1135XMLContent(body, map);
    out += body;
    if (rc != 0)
        return rc;
    rc = appendT1135Closing(out, map);
    if (rc != 0)
        return rc;
    // Never handed on as made when it would not parse.
    return isWellFormedXml(out) ? 0 : kStatementNotWellFormed;
}

int appendT1135Header(QString &out, KeywordMap &map)
{
    map.set(QStringLiteral("swcode"), PreparerSettings::current().NetfileSoftwareCode + QStringLiteral("M"));
    // Fixed: the revision date of the statement's schema, not a setting.
    map.set(QStringLiteral("swrevdate"), QStringLiteral("2025-04-23"));
    initNetTemplates();
    return appendFilled(out, kPart1, map);
}

int appendT1135Closing(QString &out, const KeywordMap &map)
{
    initNetTemplates();
    return appendFilled(out, kPartEnd, map);
}

int buildT1135Xml(FamilyTaxData &family, QString &out)
{
    IndividualTaxData *person = family.currentPerson();
    return person ? buildT1135Xml(*person, out) : -100;
}
