// The keyword maps that fill the NETFILE and EFILE request envelopes.
#include "FilingKeywords.h"

#include "BwXml.h"
#include "CTaxData_RC71.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "KeywordMap.h"
#include "PreparerSettings.h"
#include "TaxData_T1159.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace {

struct FilerIdentity
{
    CString sin;
    CString given;
    CString second;
    CString family;
    CString email;
    QDate birth;
    double balance = 0.0;
    bool returning = false;
};

// The identity the maps send.  A section 216 return has no T1: its T1159
// gives the SIN, birth date and names, and it files as a first-time filer.
FilerIdentity readIdentity(IndividualTaxData &person)
{
    FilerIdentity id;
    if (TaxData_T1New *t1 = person.t1Form()) {
        person.getIdentity(id.sin, id.given, id.second, id.family, id.email, id.birth, id.balance);
        id.returning = t1->returningFiler != 0;
    } else if (TaxData_T1159 *t1159 = person.t1159Form()) {
        id.sin = t1159->sin.get();
        id.given = t1159->givenName.get().trimmed();
        id.family = t1159->familyName.get().trimmed();
        id.birth = t1159->birthDate.get();
        person.getAmountValue(VALUE_BALANCE, id.balance);
    }
    return id;
}

// firsttime, and the names of a first-time filer (who has no access code and
// so identifies by name in the envelope).
void setFilerKeys(KeywordMap &map, const FilerIdentity &id)
{
    if (id.returning) {
        map.set(QStringLiteral("firsttime"), QStringLiteral("0"));
        return;
    }
    map.set(QStringLiteral("firsttime"), QStringLiteral("1"));
    map.set(QStringLiteral("givenname"), id.given.isEmpty() ? CString("X") : id.given);
    map.set(QStringLiteral("secondname"), id.second.isEmpty() ? CString("X") : id.second);
    map.set(QStringLiteral("familyname"), id.family);
}

QString signDate(const QDateTime &at)
{
    return at.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString signTime(const QDateTime &at)
{
    return at.time().toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

void fillNetfileKeywords(IndividualTaxData &person, KeywordMap &map, int agreement, CString &email, double &balance,
                         int testCaseId)
{
    const FilerIdentity id = readIdentity(person);
    email = id.email;
    balance = id.balance;

    map.set(QStringLiteral("sin"), id.sin);
    map.set(QStringLiteral("bod"), GetDateStr(id.birth, 2));
    map.set(QStringLiteral("agreement"), QString::number(agreement));
    if (id.returning) {
        map.set(QStringLiteral("firsttime"), QStringLiteral("0"));
        const TaxData_T1New *t1 = person.t1Form();
        if (t1 && !t1->netfileAccessCode.IsEmptyIfRemoveBlank())
            map.set(QStringLiteral("accesscode"), t1->netfileAccessCode.get());
    } else {
        setFilerKeys(map, id);
    }
    if (testCaseId > 0)
        map.set(QStringLiteral("testcaseID"), QString::number(testCaseId));
}

void fillEfileKeywords(IndividualTaxData &person, KeywordMap &map, int withSignatures)
{
    const PreparerSettings &settings = PreparerSettings::current();
    TaxData_T183New *t183 = person.formOf<TaxData_T183New>(FORM_T183);
    CTaxData_RC71 *rc71 = person.formOf<CTaxData_RC71>(FORM_RC71);

    map.set(QStringLiteral("efilerID"), settings.BusinessEFileNum);
    map.set(QStringLiteral("efpasd"), settings.BusinessEFilePassword);
    // Without a T183 there is no control number to send.
    CString dcn;
    if (t183)
        t183->getDCN(dcn);
    map.set(QStringLiteral("dcn"), dcn);

    if (settings.MODEDEBUG) {
        const CString testId = map[QStringLiteral("testid")];
        bool ok = false;
        const int number = testId.isEmpty() ? 0 : testId.toInt(&ok, 10);
        if (ok && number > 0)
            map.set(QStringLiteral("testcaseID"), QString::number(number));
    }

    setFilerKeys(map, readIdentity(person));

    if (rc71)
        map.set(QStringLiteral("discounterRegNum"), rc71->discounterCode.get());
    if (!t183)
        return;
    if (t183->preparerAuthorization != 0) {
        map.set(QStringLiteral("preparerRepresent"), QStringLiteral("1"));
        if (t183->authorizationExpiry.get().isValid())
            map.set(QStringLiteral("preparerRepresentExpDate"), GetDateStr(t183->authorizationExpiry.get(), 2));
    }
    map.set(QStringLiteral("ENOAFlag"), t183->noaRetrieval != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    map.set(QStringLiteral("precntctcode"), QString::number(t183->preAssessment + 2));
    map.set(QStringLiteral("postcntctcode"), QString::number(t183->postAssessment + 2));
    if (withSignatures != 1)
        return;
    map.set(QStringLiteral("esigned_needed"), QStringLiteral(" "));
    if (t183->esignIndicator != 0) {
        map.set(QStringLiteral("esigned"), QStringLiteral("1"));
        map.set(QStringLiteral("esigndate"), signDate(t183->signDateTime.get()));
        map.set(QStringLiteral("esigntime"), signTime(t183->signDateTime.get()));
    } else {
        map.set(QStringLiteral("esigned"), QStringLiteral("0"));
    }
    if (!rc71)
        return;
    map.set(QStringLiteral("rc71_needed"), QStringLiteral(" "));
    if (rc71->esignIndicator != 0) {
        map.set(QStringLiteral("rc71signed"), QStringLiteral("1"));
        map.set(QStringLiteral("rc71signdate"), signDate(rc71->signDateTime.get()));
        map.set(QStringLiteral("rc71signtime"), signTime(rc71->signDateTime.get()));
    } else {
        map.set(QStringLiteral("rc71signed"), QStringLiteral("0"));
    }
}

void fillNetfileKeywords(FamilyTaxData &family, KeywordMap &map, int agreement, CString &email, double &balance,
                         int testCaseId)
{
    if (IndividualTaxData *p = family.currentPerson())
        fillNetfileKeywords(*p, map, agreement, email, balance, testCaseId);
}

void fillEfileKeywords(FamilyTaxData &family, KeywordMap &map, int withSignatures)
{
    if (IndividualTaxData *p = family.currentPerson())
        fillEfileKeywords(*p, map, withSignatures);
}
