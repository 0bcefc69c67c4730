// The NETFILE and EFILE keyword maps of one person's return.
#include <QtTest>
#include <QTemporaryDir>

#include "CTaxData_RC71.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "FilingKeywords.h"
#include "IndividualTaxData.h"
#include "KeywordMap.h"
#include "PersonFixture.h"
#include "PreparerSettings.h"
#include "ReturnFile.h"
#include "TaxData_T1159.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace {

// Every entry as "key=value", in the order set.
QStringList entriesOf(const KeywordMap &map)
{
    QStringList out;
    for (const KeywordMap::Entry &e : map.entries())
        out.append(e.name + QLatin1Char('=') + e.value);
    return out;
}

} // namespace

class TestKeywordMaps : public QObject
{
    Q_OBJECT

    PreparerSettings m_saved;

private slots:
    void initTestCase()
    {
        g_editionCode = kEditionNetfile;
        m_saved = PreparerSettings::current();
    }
    void cleanup() { PreparerSettings::setCurrent(m_saved); }

    void netfileMap_data()
    {
        QTest::addColumn<int>("returning");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("accessCode");
        QTest::addColumn<int>("testCaseId");
        QTest::addColumn<QStringList>("expected");

        const QStringList head{"sin=046454286", "bod=1980-05-01", "agreement=1"};
        QTest::newRow("first-time filer")
            << 0 << "Ann"
            << "Marie"
            << "Roy"
            << "" << 0 << head + QStringList{"firsttime=1", "givenname=Ann", "secondname=Marie", "familyname=Roy"};
        QTest::newRow("names trimmed") << 0 << " Ann "
                                       << " Marie"
                                       << "Roy  "
                                       << "" << 0
                                       << head
                                              + QStringList{"firsttime=1", "givenname=Ann", "secondname=Marie",
                                                            "familyname=Roy"};
        QTest::newRow("X for empty names, family name stays empty")
            << 0 << ""
            << "  "
            << ""
            << "" << 0 << head + QStringList{"firsttime=1", "givenname=X", "secondname=X", "familyname="};
        QTest::newRow("first-time filer never sends an access code")
            << 0 << "Ann"
            << ""
            << "Roy"
            << "AB12CD34" << 0 << head + QStringList{"firsttime=1", "givenname=Ann", "secondname=X", "familyname=Roy"};
        QTest::newRow("returning filer with access code")
            << 1 << "Ann"
            << ""
            << "Roy"
            << "AB12CD34" << 0 << head + QStringList{"firsttime=0", "accesscode=AB12CD34"};
        QTest::newRow("returning filer, access code as stored")
            << 2 << "Ann"
            << ""
            << "Roy"
            << " AB 12 " << 0 << head + QStringList{"firsttime=0", "accesscode= AB 12 "};
        QTest::newRow("returning filer, blank access code") << 1 << "Ann"
                                                            << ""
                                                            << "Roy"
                                                            << "   " << 0 << head + QStringList{"firsttime=0"};
        QTest::newRow("testCaseId -1") << 1 << "Ann"
                                       << ""
                                       << "Roy"
                                       << "" << -1 << head + QStringList{"firsttime=0"};
        QTest::newRow("testCaseId 12") << 1 << "Ann"
                                       << ""
                                       << "Roy"
                                       << "" << 12 << head + QStringList{"firsttime=0", "testcaseID=12"};
    }

    void netfileMap()
    {
        QFETCH(int, returning);
        QFETCH(QString, given);
        QFETCH(QString, second);
        QFETCH(QString, family);
        QFETCH(QString, accessCode);
        QFETCH(int, testCaseId);
        QFETCH(QStringList, expected);

        FamilyTaxData doc(1);
        TaxData_T1New *t1 = giveNamedT1(doc.self(), given, family, "046454286");
        QVERIFY(t1);
        t1->secondGivenName = second;
        t1->birthDate = QDate(1980, 5, 1);
        t1->email = " ann@mail.example ";
        t1->returningFiler = returning;
        t1->netfileAccessCode = accessCode;

        KeywordMap map;
        CString email("old");
        double balance = 99;
        fillNetfileKeywords(doc, map, 1, email, balance, testCaseId);
        QCOMPARE(entriesOf(map), expected);
        QCOMPARE(QString(email), QStringLiteral("ann@mail.example"));
        QCOMPARE(balance, double(t1->L48500) - double(t1->L48400));
    }

    // The access code is typed once and filed after the file is reopened; the
    // page shows it masked.
    void accessCodeSurvivesReopen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("ann.r24");
        {
            FamilyTaxData doc(1);
            TaxData_T1New *t1 = giveNamedT1(doc.self(), "Ann", "Roy", "046454286");
            t1->returningFiler = 1;
            t1->netfileAccessCode = "QW12ER34";
            QVERIFY(t1->netfileAccessCode.hasFlag(FF_PASSWORD));
            QVERIFY(!t1->netfileAccessCode.isTransient());
            QCOMPARE(saveReturnFile(doc, kEditionNetfile, path), 0);
        }
        int rc = -1;
        std::unique_ptr<FamilyTaxData> back(openReturnFile(path, rc, false));
        QVERIFY(back);
        QCOMPARE(rc, 0);
        KeywordMap map;
        CString email;
        double balance = 0;
        fillNetfileKeywords(*back, map, 1, email, balance, 0);
        QCOMPARE(QString(map.value("accesscode")), QStringLiteral("QW12ER34"));
        QCOMPARE(QString(map.value("firsttime")), QStringLiteral("0"));
    }

    // A section 216 return files its T1135 without a T1.
    void section216Return()
    {
        FamilyTaxData doc(1);
        IndividualTaxData *p = doc.self();
        p->setProvinceCode(PROV_SEC216);
        auto *t1159 = dynamic_cast<TaxData_T1159 *>(p->getForm(FORM_T1159, 0, true));
        QVERIFY(t1159);
        QVERIFY(!p->t1Form());
        t1159->sin = "046454286";
        t1159->birthDate = QDate(1961, 12, 24);
        t1159->givenName = "Lee";
        t1159->familyName = "Park";

        CString sin;
        QVERIFY(doc.getStringValue(VALUE_SIN, sin));
        QCOMPARE(QString(sin), QStringLiteral("046454286"));

        KeywordMap map;
        CString email("old");
        double balance = 0;
        fillNetfileKeywords(doc, map, 1, email, balance, 0);
        QCOMPARE(entriesOf(map), QStringList({"sin=046454286", "bod=1961-12-24", "agreement=1", "firsttime=1",
                                              "givenname=Lee", "secondname=X", "familyname=Park"}));
        QVERIFY(email.isEmpty());

        KeywordMap efile;
        fillEfileKeywords(doc, efile, 1);
        QCOMPARE(efile.value("firsttime"), CString("1"));
        QCOMPARE(efile.value("givenname"), CString("Lee"));
    }

    void efileMap_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("testid"); // null: not in the map
        QTest::addColumn<int>("returning");
        QTest::addColumn<bool>("withT183");
        QTest::addColumn<int>("authorization");
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<int>("noa");
        QTest::addColumn<int>("pre");
        QTest::addColumn<int>("post");
        QTest::addColumn<QDateTime>("signedAt"); // null: not signed
        QTest::addColumn<bool>("withRC71");
        QTest::addColumn<QDateTime>("rc71SignedAt");
        QTest::addColumn<int>("withSignatures");
        QTest::addColumn<QStringList>("expected");

        const QStringList creds{"efilerID=E1234", "efpasd=p&ss"};
        const QStringList noT183 = creds + QStringList{"dcn="};
        const QStringList withT183 = creds + QStringList{"dcn=D123"};
        const QStringList firstTime{"firsttime=1", "givenname=Ann", "secondname=X", "familyname=Roy"};
        const QDateTime none;
        const QDateTime signedAt(QDate(2025, 3, 4), QTime(9, 5, 7));
        const QDateTime rc71At(QDate(2025, 3, 5), QTime(14, 30, 0));

        QTest::newRow("no T183, no RC71") << false << QString() << 0 << false << 0 << QDate() << 0 << 0 << 0 << none
                                          << false << none << 1 << noT183 + firstTime;
        QTest::newRow("returning filer") << false << QString() << 1 << false << 0 << QDate() << 0 << 0 << 0 << none
                                         << false << none << 1 << noT183 + QStringList{"firsttime=0"};
        QTest::newRow("production ignores testid 12")
            << false << "12" << 0 << false << 0 << QDate() << 0 << 0 << 0 << none << false << none << 1
            << QStringList{"testid=12"} + noT183 + firstTime;
        QTest::newRow("test mode, testid 12")
            << true << "12" << 0 << false << 0 << QDate() << 0 << 0 << 0 << none << false << none << 1
            << QStringList{"testid=12"} + noT183 + QStringList{"testcaseID=12"} + firstTime;
        QTest::newRow("test mode, testid abc") << true << "abc" << 0 << false << 0 << QDate() << 0 << 0 << 0 << none
                                               << false << none << 1 << QStringList{"testid=abc"} + noT183 + firstTime;
        QTest::newRow("test mode, testid 0") << true << "0" << 0 << false << 0 << QDate() << 0 << 0 << 0 << none
                                             << false << none << 1 << QStringList{"testid=0"} + noT183 + firstTime;
        // Reading the missing entry adds it empty.
        QTest::newRow("test mode, no testid") << true << QString() << 0 << false << 0 << QDate() << 0 << 0 << 0 << none
                                              << false << none << 1 << noT183 + QStringList{"testid="} + firstTime;
        QTest::newRow("T183 choices 0 and 1, unsigned")
            << false << QString() << 0 << true << 0 << QDate() << 0 << 0 << 1 << none << false << none << 1
            << withT183 + firstTime
                   + QStringList{"ENOAFlag=0", "precntctcode=2", "postcntctcode=3", "esigned_needed= ", "esigned=0"};
        QTest::newRow("authorization with an invalid expiry date")
            << false << QString() << 0 << true << 1 << QDate() << 1 << 1 << 0 << none << false << none << 1
            << withT183 + firstTime + QStringList{"preparerRepresent=1", "ENOAFlag=1",       "precntctcode=3",
                                                  "postcntctcode=2",     "esigned_needed= ", "esigned=0"};
        QTest::newRow("authorization with its expiry date")
            << false << QString() << 0 << true << 2 << QDate(2026, 1, 31) << 0 << 0 << 0 << none << false << none << 1
            << withT183 + firstTime
                   + QStringList{"preparerRepresent=1",
                                 "preparerRepresentExpDate=2026-01-31",
                                 "ENOAFlag=0",
                                 "precntctcode=2",
                                 "postcntctcode=2",
                                 "esigned_needed= ",
                                 "esigned=0"};
        QTest::newRow("signed 2025-03-04 09:05:07")
            << false << QString() << 0 << true << 0 << QDate() << 0 << 0 << 0 << signedAt << false << none << 1
            << withT183 + firstTime + QStringList{"ENOAFlag=0",        "precntctcode=2", "postcntctcode=2",
                                                  "esigned_needed= ",  "esigned=1",      "esigndate=2025-03-04",
                                                  "esigntime=09:05:07"};
        QTest::newRow("withSignatures 0")
            << false << QString() << 0 << true << 0 << QDate() << 0 << 0 << 0 << signedAt << true << rc71At << 0
            << withT183 + firstTime
                   + QStringList{"discounterRegNum=DR77", "ENOAFlag=0", "precntctcode=2", "postcntctcode=2"};
        QTest::newRow("RC71 without T183")
            << false << QString() << 0 << false << 0 << QDate() << 0 << 0 << 0 << none << true << rc71At << 1
            << noT183 + firstTime + QStringList{"discounterRegNum=DR77"};
        QTest::newRow("T183 and RC71 signed")
            << false << QString() << 0 << true << 0 << QDate() << 0 << 0 << 0 << signedAt << true << rc71At << 1
            << withT183 + firstTime
                   + QStringList{
                       "discounterRegNum=DR77", "ENOAFlag=0",   "precntctcode=2",          "postcntctcode=2",
                       "esigned_needed= ",      "esigned=1",    "esigndate=2025-03-04",    "esigntime=09:05:07",
                       "rc71_needed= ",         "rc71signed=1", "rc71signdate=2025-03-05", "rc71signtime=14:30:00"};
        QTest::newRow("RC71 unsigned") << false << QString() << 0 << true << 0 << QDate() << 0 << 0 << 0 << none << true
                                       << none << 1
                                       << withT183 + firstTime + QStringList{"discounterRegNum=DR77", "ENOAFlag=0",
                                                                             "precntctcode=2",        "postcntctcode=2",
                                                                             "esigned_needed= ",      "esigned=0",
                                                                             "rc71_needed= ",         "rc71signed=0"};
    }

    void efileMap()
    {
        QFETCH(bool, testMode);
        QFETCH(QString, testid);
        QFETCH(int, returning);
        QFETCH(bool, withT183);
        QFETCH(int, authorization);
        QFETCH(QDate, expiry);
        QFETCH(int, noa);
        QFETCH(int, pre);
        QFETCH(int, post);
        QFETCH(QDateTime, signedAt);
        QFETCH(bool, withRC71);
        QFETCH(QDateTime, rc71SignedAt);
        QFETCH(int, withSignatures);
        QFETCH(QStringList, expected);

        PreparerSettings settings;
        settings.BusinessEFileNum = "E1234";
        settings.BusinessEFilePassword = "p&ss";
        settings.MODEDEBUG = testMode;
        PreparerSettings::setCurrent(settings);

        FamilyTaxData doc(1);
        IndividualTaxData *p = doc.self();
        TaxData_T1New *t1 = giveNamedT1(p, "Ann", "Roy", "046454286");
        t1->returningFiler = returning;
        t1->netfileAccessCode = "NEVERSENT";
        if (withT183) {
            auto *t183 = dynamic_cast<TaxData_T183New *>(p->getForm(FORM_T183, 0, true));
            QVERIFY(t183);
            t183->dcn = "D123";
            t183->preparerAuthorization = authorization;
            t183->authorizationExpiry = expiry;
            t183->noaRetrieval = noa;
            t183->preAssessment = pre;
            t183->postAssessment = post;
            t183->esignIndicator = signedAt.isNull() ? 0 : 1;
            t183->signDateTime = signedAt;
        }
        if (withRC71) {
            auto *rc71 = dynamic_cast<CTaxData_RC71 *>(p->getForm(FORM_RC71, 0, true));
            QVERIFY(rc71);
            rc71->discounterCode = "DR77";
            rc71->esignIndicator = rc71SignedAt.isNull() ? 0 : 1;
            rc71->signDateTime = rc71SignedAt;
        }

        KeywordMap map;
        if (!testid.isNull())
            map.set("testid", testid);
        fillEfileKeywords(doc, map, withSignatures);
        QCOMPARE(entriesOf(map), expected);
    }
};

QTEST_GUILESS_MAIN(TestKeywordMaps)
#include "tst_keywordmaps.moc"
