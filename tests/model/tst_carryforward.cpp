// A prior-year return carried into this year: the person's forms, slips and
// notes, the summary copy, the moving-expense amount, and the family's
// make-coupled choice.
#include <QtTest>

#include "CTaxData_Form.h"
#include "PersonTestAccess.h"
#include "FamilyTaxData.h"
#include "PriorYearImportOptions.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T776New.h"
#include "TaxEnums.h"

namespace {

// What a spy form was asked; outlives the form, which the return deletes.
struct SpyRecord
{
    bool asked = false;
    int keepData = -1; // -1: not converted
    bool deleted = false;
};

// A form of any code that answers canCarryForward as told and records what
// the carry-forward asked of it.
class SpyForm : public CTaxData_Form
{
public:
    SpyForm(int code, bool carries, SpyRecord *rec) : CTaxData_Form(KIND_FORM, code), m_carries(carries), m_rec(rec) {}
    ~SpyForm() override { m_rec->deleted = true; }
    bool canCarryForward(unsigned char, int) const override
    {
        m_rec->asked = true;
        return m_carries;
    }
    void carryForward(int keepData) override
    {
        m_rec->keepData = keepData;
        CTaxData_Form::carryForward(keepData);
    }

private:
    bool m_carries;
    SpyRecord *m_rec;
};

ReturnEntry *appendSpy(IndividualTaxData &p, int code, bool carries, SpyRecord *rec)
{
    auto *e = new ReturnEntry;
    e->type = code;
    e->id = p.newEntryId();
    e->object = new SpyForm(code, carries, rec);
    p.forms().append(e);
    return e;
}

QList<int> typesOf(const IndividualTaxData &p)
{
    QList<int> types;
    for (const ReturnEntry *e : p.forms())
        types.append(e->type);
    return types;
}

PriorYearImportOptions allOff()
{
    PriorYearImportOptions o;
    o.KeepNotes = 0;
    return o;
}

TaxData_T1New *giveT1(IndividualTaxData *p, const QString &given, const QString &family, const QString &sin,
                      int marital)
{
    p->setProvinceCode(PROV_NONRESIDENT);
    auto *t1 = dynamic_cast<TaxData_T1New *>(p->getForm(FORM_T1, 0, true));
    t1->givenName = given;
    t1->familyName = family;
    t1->sin = sin;
    t1->birthDate = QDate(1970, 3, 4);
    t1->maritalStatus = marital;
    return t1;
}

} // namespace

class TestCarryForward : public QObject
{
    Q_OBJECT

    DependantInfoStruct m_dep;

private slots:
    // Forms 1, 8, 148 and 12, every option off: 8 and 148 go, a Schedule 8
    // takes the next id at the end, the summary pair is made, slips and notes go.
    void priorYearPersonAllOptionsOff()
    {
        IndividualTaxData p(1, &m_dep);
        giveT1(&p, "Ann", "Lee", "046454286", 5);                                                        // id 100
        p.insertForm(FORM_SCH8_OLD, 0, true, 0, true);                                                   // 101
        p.insertForm(FORM_RC381, 0, true, 0, true);                                                      // 102
        auto *t776 = dynamic_cast<TaxData_T776New *>(p.insertForm(FORM_T776, 0, true, 0, true)->object); // 103
        t776->grossRents = 9000.0;
        p.insertSlip(SLIP_T4, 0, 0); // 104
        p.insertNote(1);
        p.insertNote(2);
        p.setCoupledReturn(true);

        p.carryForwardPriorYear(allOff());

        // 93 (id 105) and 165 (id 106) are made before the walk; the new
        // Schedule 8 takes 107.
        QCOMPARE(typesOf(p), (QList<int>{FORM_T1, FORM_T776, FORM_T1KS, FORM_T1KS_PRIOR, FORM_SCH8}));
        const ReturnEntry *sch8 = p.forms().last();
        QCOMPARE(sch8->id, 107);
        QCOMPARE(sch8->linkId, 0);
        QCOMPARE(sch8->object->getType(), int(FORM_SCH8));
        QVERIFY(!sch8->object->isCoupledReturn()); // not flagged like the rest
        QVERIFY(p.getForm(FORM_T776)->isCoupledReturn());
        QCOMPARE(t776->grossRents.get(), 0.0);                                 // converted without data
        QCOMPARE(QString(p.t1Form()->givenName.get()), QStringLiteral("Ann")); // kept on conversion
        QVERIFY(p.slips().isEmpty());
        QVERIFY(PersonTestAccess::notes(p).isEmpty());
    }

    // An RC381 that does not carry forward leaves no Schedule 8 behind.
    void rc381NotCarriedLeavesNoSchedule8()
    {
        SpyRecord rc381; // outlive the return, which deletes the spies
        IndividualTaxData p(1, &m_dep);
        giveT1(&p, "Ann", "Lee", "046454286", 5);
        appendSpy(p, FORM_RC381, false, &rc381);
        p.carryForwardPriorYear(allOff());
        QVERIFY(rc381.asked);
        QVERIFY(rc381.deleted);
        QVERIFY(!p.hasForm(FORM_RC381));
        QVERIFY(!p.hasForm(FORM_SCH8));
    }

    // Keep-forms on: nobody is asked, the drop set and the RC381 replacement
    // still apply, slips stay and are converted with the copy-data flag.
    void keepFormsOn_data()
    {
        QTest::addColumn<int>("copyData");
        QTest::addColumn<double>("box14");
        QTest::newRow("without data") << 0 << 0.0;
        QTest::newRow("with data") << 1 << 52000.0;
    }
    void keepFormsOn()
    {
        QFETCH(int, copyData);
        QFETCH(double, box14);
        SpyRecord refuses, dropped, rc381; // outlive the return, which deletes the spies
        IndividualTaxData p(1, &m_dep);
        giveT1(&p, "Ann", "Lee", "046454286", 5);
        appendSpy(p, FORM_SCH3, false, &refuses);
        appendSpy(p, FORM_CODE_141, false, &dropped);
        appendSpy(p, FORM_RC381, false, &rc381);
        auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(p.insertSlip(SLIP_T4, 0, 0)->object);
        t4->B14 = 52000.0;
        p.insertNote(1);

        PriorYearImportOptions o; // keeps notes by default
        o.KeepForms = 1;
        o.iCopyData = quint8(copyData);
        p.carryForwardPriorYear(o);

        QVERIFY(!refuses.asked && !dropped.asked && !rc381.asked);
        QCOMPARE(refuses.keepData, copyData);
        QVERIFY(!refuses.deleted);
        QVERIFY(dropped.deleted);
        QVERIFY(rc381.deleted);
        QVERIFY(p.hasForm(FORM_SCH8));
        QCOMPARE(p.slips().size(), 1);
        QCOMPARE(t4->B14.get(), box14);
        QCOMPARE(PersonTestAccess::notes(p).size(), 1);
    }

    // The keep-data flag each kept form is converted with: 1 with copy-all,
    // else the self-business option for a Selected Financial Data form, else 0.
    void keepDataFlag_data()
    {
        QTest::addColumn<int>("includeSfd");
        QTest::addColumn<int>("copyData");
        QTest::addColumn<int>("sfdKeeps");   // T2125 (Selected Financial Data)
        QTest::addColumn<int>("otherKeeps"); // Schedule 3
        QTest::newRow("both off") << 0 << 0 << 0 << 0;
        QTest::newRow("self-business only") << 1 << 0 << 1 << 0;
        QTest::newRow("copy all") << 0 << 1 << 1 << 1;
        QTest::newRow("copy all and self-business") << 1 << 1 << 1 << 1;
    }
    void keepDataFlag()
    {
        QFETCH(int, includeSfd);
        QFETCH(int, copyData);
        QFETCH(int, sfdKeeps);
        QFETCH(int, otherKeeps);
        SpyRecord sfd, other, refuses; // outlive the return, which deletes the spies
        IndividualTaxData p(1, &m_dep);
        giveT1(&p, "Ann", "Lee", "046454286", 5);
        appendSpy(p, FORM_T2125, true, &sfd);
        appendSpy(p, FORM_SCH3, true, &other);
        appendSpy(p, FORM_SCH7, false, &refuses);
        PriorYearImportOptions o = allOff();
        o.bIncludeSFD = quint8(includeSfd);
        o.iCopyData = quint8(copyData);
        p.carryForwardPriorYear(o);
        QVERIFY(sfd.asked && other.asked);
        QCOMPARE(sfd.keepData, sfdKeeps);
        QCOMPARE(other.keepData, otherKeeps);
        QVERIFY(refuses.deleted);
        QCOMPARE(refuses.keepData, -1);
        QVERIFY(!p.hasForm(FORM_SCH7));
    }

    // The summary of code 165 ends as a copy of code 93 taken before 93 is
    // converted, keeps its own code and is not converted itself.
    void priorSummaryCopy()
    {
        IndividualTaxData p(1, &m_dep);
        giveT1(&p, "Ann", "Lee", "046454286", 5);
        auto *summary = dynamic_cast<TaxData_T1KSNew *>(p.getForm(FORM_T1KS, 0, true));
        summary->L15000 = 61250.0;
        summary->taxYear = QStringLiteral("2023");

        p.carryForwardPriorYear(allOff());

        auto *prior = dynamic_cast<TaxData_T1KSNew *>(p.getForm(FORM_T1KS_PRIOR));
        QVERIFY(prior);
        QCOMPARE(prior->getType(), int(FORM_T1KS_PRIOR));
        QCOMPARE(prior->L15000.get(), 61250.0);
        QCOMPARE(QString(prior->taxYear.get()), QStringLiteral("2023"));
        QCOMPARE(summary->L15000.get(), 0.0); // 93 converted without data
        QCOMPARE(p.countFormsOfType(FORM_T1KS_PRIOR), 1);
    }

    // Written only when at least 0.009, below 20000 and at least 0.009 short
    // of 20000: 20000 - 19999.99 = 0.01 passes, 20000 - 19999.995 = 0.005 fails.
    void movingAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("written");
        QTest::newRow("19999.99") << 19999.99 << 19999.99;
        QTest::newRow("19999.995") << 19999.995 << 0.0;
        QTest::newRow("20000") << 20000.0 << 0.0;
        QTest::newRow("25000") << 25000.0 << 0.0;
        QTest::newRow("0.005") << 0.005 << 0.0;
        QTest::newRow("-300") << -300.0 << 0.0;
        QTest::newRow("4800.5") << 4800.5 << 4800.5;
    }
    void movingAmount()
    {
        QFETCH(double, amount);
        QFETCH(double, written);
        IndividualTaxData p(1, &m_dep);
        giveT1(&p, "Ann", "Lee", "046454286", 5);
        PersonTestAccess::setT1mAmount(p, amount);
        p.carryForwardPriorYear(allOff());
        QCOMPARE(p.t1Form()->t1mCarryForward.get(), written);
    }

    void personWithoutMainFormUnchanged()
    {
        IndividualTaxData p(1, &m_dep);
        p.insertForm(FORM_SCH8_OLD, 0, true, 0, true);
        p.insertSlip(SLIP_T4, 0, 0);
        p.insertNote(1);
        p.carryForwardPriorYear(allOff());
        QCOMPARE(typesOf(p), QList<int>{FORM_SCH8_OLD});
        QCOMPARE(p.slips().size(), 1);
        QCOMPARE(PersonTestAccess::notes(p).size(), 1);
    }

    // A coupled family carries both persons and ignores make-coupled.
    void coupledFamily()
    {
        FamilyTaxData f(1);
        giveT1(f.self(), "Ann", "Lee", "046454286", 0);
        giveT1(f.spouse(), "Bob", "Lee", "527000145", 0);
        f.spouse()->insertSlip(SLIP_T4, 0, 0);
        f.spouse()->insertForm(FORM_SCH8_OLD, 0, true, 0, true);
        PriorYearImportOptions o = allOff();
        o.bMakeCoupled = 1;
        QCOMPARE(f.carryForwardPriorYear(o), 0);
        QVERIFY(f.spouse()->hasForm(FORM_T1KS_PRIOR));
        QVERIFY(!f.spouse()->hasForm(FORM_SCH8_OLD));
        QVERIFY(f.spouse()->slips().isEmpty());
        QCOMPARE(QString(f.spouse()->givenName()), QStringLiteral("Bob"));
        QVERIFY(f.self()->hasForm(FORM_T1KS_PRIOR));
    }

    // A single family with make-coupled: the spouse named in self's return
    // becomes a new return of its own, identities crossed, both married.
    void singleFamilyMadeCoupled()
    {
        FamilyTaxData f(1);
        TaxData_T1New *t1 = giveT1(f.self(), "Ann", "Lee", "046454286", 1);
        t1->spouseGivenName = QStringLiteral("Bob");
        t1->spouseFamilyName = QStringLiteral("Marsh");
        t1->spouseSin = QStringLiteral("527000145");
        t1->spouseBirthDate = QDate(1968, 11, 30);
        f.self()->insertSlip(SLIP_T4, 0, 0);
        PriorYearImportOptions o = allOff();
        o.bMakeCoupled = 1;
        f.carryForwardPriorYear(o);

        IndividualTaxData *s = f.spouse();
        QVERIFY(f.isCoupled());
        QVERIFY(PersonTestAccess::isCoupledReturn(*f.self()));
        QVERIFY(f.self()->getForm(FORM_T1)->isCoupledReturn());
        QVERIFY(f.self()->slips().isEmpty()); // self carried forward
        QCOMPARE(f.self()->maritalStatus(), 0);
        QCOMPARE(s->maritalStatus(), 0);
        QCOMPARE(s->province(), int(PROV_NONRESIDENT));
        QCOMPARE(QString(s->givenName()), QStringLiteral("Bob"));
        QCOMPARE(QString(s->familyName()), QStringLiteral("Marsh"));
        QCOMPARE(QString(s->sin()), QStringLiteral("527000145"));
        QCOMPARE(s->birthDate(), QDate(1968, 11, 30));
        QCOMPARE(QString(s->spouseGivenName()), QStringLiteral("Ann"));
        QCOMPARE(QString(s->spouseFamilyName()), QStringLiteral("Lee"));
        QCOMPARE(QString(s->spouseSin()), QStringLiteral("046454286"));
        QCOMPARE(s->spouseBirthDate(), QDate(1970, 3, 4));
        QVERIFY(!s->hasForm(FORM_T1KS_PRIOR)); // a new return, not carried forward
    }

    void singleFamilyStaysSingle()
    {
        FamilyTaxData f(1);
        TaxData_T1New *t1 = giveT1(f.self(), "Ann", "Lee", "046454286", 1);
        t1->spouseGivenName = QStringLiteral("Bob");
        f.carryForwardPriorYear(allOff());
        QVERIFY(!f.isCoupled());
        QVERIFY(f.spouse()->forms().isEmpty());
        QCOMPARE(f.self()->maritalStatus(), 1);
        QVERIFY(f.self()->hasForm(FORM_T1KS_PRIOR));
    }
};

QTEST_MAIN(TestCarryForward)
#include "tst_carryforward.moc"
