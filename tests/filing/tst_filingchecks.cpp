// The e-file eligibility and Re-File checks of one person's return, and the
// Re-File marking.
#include <QtTest>

#include "FamilyTaxData.h"
#include "FilingEligibility.h"
#include "MessageRecorder.h"
#include "PersonFixture.h"
#include "PreparerSettings.h"
#include "TaxData_T1KSNew.h"

namespace {

const QString kCannot = "Wrenfold cannot create NETFILE/EFILE for this return file.";

void setTestMode(bool on)
{
    PreparerSettings s = PreparerSettings::current();
    s.MODEDEBUG = on;
    PreparerSettings::setCurrent(s);
}

QStringList texts(const QList<CString> &list)
{
    QStringList out;
    for (const CString &s : list)
        out << s;
    return out;
}

// A non-resident return that passes every rule of the EFILE edition in test mode.
struct Person
{
    FamilyTaxData family{0};
    IndividualTaxData *p = nullptr;
    TaxData_T1New *t1 = nullptr;
    Person()
    {
        t1 = giveNamedT1(p = family.self(), "Ann", "Roy", "146454286");
        t1->section116Election = 1;
    }
    void add(int code, int times)
    {
        for (int i = 0; i < times; ++i)
            p->insertForm(code, 0, true, 0, true);
    }
};

} // namespace

class TestFilingChecks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setTestMode(false); }

    void eligibility_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QStringList>("expected");
        const QString sin2 = "Tax return which has SIN number starting with 09 or 08 is not eligible for Netfile.";
        const QString combo = "This return is not eligible for Netfile, because there are combination of "
                              "RC267/RC268/RC269 in tax return.";
        const QString t2209 =
            "This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.";
        const QString sfd = "The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                            "self-business and/or work expenses forms.";
        const QString t1273 = "Wrenfold doesn't support NETFILE or EFILE for tax return with CAIS form T1273.";
        QTest::newRow("edition 2 always starts with the first text") << "" << 2 << true << QStringList{kCannot};
        QTest::newRow("edition 1 outside test mode") << "" << 1 << false << QStringList{kCannot};
        QTest::newRow("edition 1, test mode, section 116: empty") << "" << 1 << true << QStringList{};
        QTest::newRow("province 16 likewise") << "prov16" << 1 << true << QStringList{};
        QTest::newRow("resident province") << "prov9" << 1 << true << QStringList{kCannot};
        QTest::newRow("SIN 08") << "sin08" << 2 << false << QStringList{kCannot, sin2};
        QTest::newRow("SIN 01 in edition 2") << "sin01" << 2 << false << QStringList{kCannot};
        QTest::newRow("SIN 01 in edition 1")
            << "sin01" << 1 << true
            << QStringList{"Tax return which has SIN number starting with '0' is not eligible for EFILE."};
        QTest::newRow("residency 2 repeats the first text")
            << "residency2" << 2 << false << QStringList{kCannot, kCannot};
        QTest::newRow("no section 116 election")
            << "no116" << 1 << true
            << QStringList{
                   "For non-resident returns, only the returns electing under section 116 can be efiled for now."};
        QTest::newRow("deemed resident of Quebec")
            << "quebec" << 1 << true
            << QStringList{"Online/Paper filing for Deemed Resident of Quebec is not support for now."};
        QTest::newRow("deceased") << "deceased" << 2 << false
                                  << QStringList{kCannot, "This tax return is not eligible to for NETFILE/EFILE, "
                                                          "because the tax payer is deceased."};
        QTest::newRow("one RC amount") << "rc1" << 2 << false << QStringList{kCannot};
        QTest::newRow("two RC amounts") << "rc2" << 2 << false << QStringList{kCannot, combo};
        QTest::newRow("three RC amounts") << "rc3" << 2 << false << QStringList{kCannot, combo};
        QTest::newRow("3 T2209") << "t2209:3" << 1 << true << QStringList{};
        QTest::newRow("4 T2209") << "t2209:4" << 1 << true << QStringList{t2209};
        QTest::newRow("12 financial-data forms") << "sfd:12" << 1 << true << QStringList{};
        QTest::newRow("13 financial-data forms") << "sfd:13" << 1 << true << QStringList{sfd};
        QTest::newRow("T1DD in test mode: box only") << "t1dd" << 1 << true << QStringList{};
        QTest::newRow("T1DD outside test mode")
            << "t1dd" << 2 << false
            << QStringList{kCannot, "Form T1DD can only be submitted by paper return; or you can change direct "
                                    "deposit information with CRA first by contacting CRA office, then remove form "
                                    "T1DD before creating the NETFILE."};
        QTest::newRow("two T1273") << "t1273" << 2 << false << QStringList{kCannot, t1273, t1273};
        QTest::newRow("residency 3 with a rental")
            << "paper" << 1 << true
            << QStringList{"Please file a paper return, since business and/or rental income is/are reported in the "
                           "tax return."};
    }

    void eligibility()
    {
        QFETCH(QString, setup);
        QFETCH(int, edition);
        QFETCH(bool, testMode);
        QFETCH(QStringList, expected);
        setTestMode(testMode);
        MessageRecorder rec;
        Person a;
        if (setup.startsWith("prov"))
            a.p->setProvinceCode(setup.mid(4).toInt());
        if (setup.startsWith("sin"))
            a.t1->sin = setup.mid(3) + "6454286";
        if (setup == "residency2")
            a.t1->residentStatus = 2;
        if (setup == "no116")
            a.t1->section116Election = 0;
        if (setup == "quebec" || setup == "paper")
            a.t1->residentStatus = 3;
        if (setup == "quebec")
            a.t1->deemedResidentQuebec = 1;
        if (setup == "paper")
            a.add(FORM_T776, 1);
        if (setup == "deceased")
            a.t1->deathDate = QDate(2024, 6, 1);
        if (setup.startsWith("rc")) {
            const int n = setup.mid(2).toInt();
            a.t1->rc267Deduction = 10;
            a.t1->rc268Deduction = n >= 2 ? -0.01 : 0.008;
            a.t1->rc269Deduction = n >= 3 ? 5 : 0;
        }
        if (setup.startsWith("t2209:"))
            a.add(FORM_T2209, setup.mid(6).toInt());
        if (setup.startsWith("sfd:"))
            a.add(FORM_T777, setup.mid(4).toInt());
        if (setup == "t1dd")
            a.add(FORM_T1DD, 1);
        if (setup == "t1273") {
            for (int i = 0; i < 2; ++i) {
                auto *e = new ReturnEntry;
                e->type = FORM_T1273;
                e->id = a.p->newEntryId();
                a.p->forms().append(e);
            }
        }
        QList<CString> messages;
        messages << CString("earlier");
        const int n = checkEfileEligibility(a.family, static_cast<unsigned char>(edition), messages);
        QCOMPARE(texts(messages), QStringList{"earlier"} + expected);
        QCOMPARE(n, messages.size());
        if (setup == "t1dd" && testMode) {
            QCOMPARE(rec.count(), 1);
            QCOMPARE(rec.last().title, QStringLiteral("Wrenfold 2020"));
            QCOMPARE(rec.last().text, QStringLiteral("Netfile will skip T1DD form."));
        } else {
            QCOMPARE(rec.count(), 0);
        }
    }

    void refile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("expected");
        const QString bankrupt = "Re-File cannot change a return with regard to bankruptcy.";
        const QString moved = "Re-File is not allowed for tax return of an immigrant or emigrant in the tax year.";
        QTest::newRow("plain") << "" << 2 << "";
        QTest::newRow("bankrupt emigrant, edition 2") << "bankrupt" << 2 << bankrupt;
        QTest::newRow("bankrupt emigrant, edition 1") << "bankrupt" << 1 << bankrupt;
        QTest::newRow("immigrant, edition 1") << "immigrant" << 1 << "";
        QTest::newRow("immigrant, edition 2") << "immigrant" << 2 << moved;
        QTest::newRow("emigrant, edition 1") << "emigrant" << 1 << moved;
        QTest::newRow("emigrant, edition 2") << "emigrant" << 2 << moved;
    }

    void refile()
    {
        QFETCH(QString, setup);
        QFETCH(int, edition);
        QFETCH(QString, expected);
        Person a;
        if (setup == "bankrupt") {
            a.t1->bankruptcyDate = QDate(2024, 2, 1);
            a.t1->departureDate = QDate(2024, 9, 1);
        }
        if (setup == "immigrant")
            a.t1->entryDate = QDate(2024, 4, 1);
        if (setup == "emigrant")
            a.t1->departureDate = QDate(2024, 9, 1);
        QList<CString> messages;
        QCOMPARE(checkRefileAllowed(a.family, static_cast<unsigned>(edition), messages), expected.isEmpty() ? 0 : 1);
        QCOMPARE(texts(messages), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    void setForRefile()
    {
        Person a;
        // Without the summary form the kept copy is made, nothing else changes.
        QCOMPARE(::setForRefile(a.family), -1);
        QVERIFY(a.p->hasForm(FORM_T1KS_REFILE));
        QCOMPARE(a.t1->refileFlag.get(), 0);

        auto *summary = static_cast<TaxData_T1KSNew *>(a.p->getForm(FORM_T1KS, 0, true));
        summary->L15000 = 1234.5;
        QCOMPARE(::setForRefile(a.family), 0);
        QCOMPARE(a.t1->refileFlag.get(), 1);
        auto *kept = static_cast<TaxData_T1KSNew *>(a.p->getForm(FORM_T1KS_REFILE, 0, false));
        QCOMPARE(kept->L15000.get(), 1234.5);
        QCOMPARE(kept->getType(), int(FORM_T1KS_REFILE));
        QCOMPARE(::unsetForRefile(a.family), 0);
        QCOMPARE(a.t1->refileFlag.get(), 0);

        FamilyTaxData noT1(0);
        noT1.self()->setProvinceCode(PROV_SEC216);
        QCOMPARE(::setForRefile(noT1), -1);
        QVERIFY(!noT1.self()->hasForm(FORM_T1KS_REFILE));
    }
};

QTEST_MAIN(TestFilingChecks)
#include "tst_filingchecks.moc"
