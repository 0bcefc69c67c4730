// A new family from the new-return wizard's answers, the answers' field set
// and the prior-year import options record.
#include <QtTest>
#include <cstddef>

#include "CTaxData_Form.h"
#include "PersonTestAccess.h"
#include "DataNewReturnBasic.h"
#include "FamilyTaxData.h"
#include "FormTables.h"
#include "PriorYearImportOptions.h"
#include "ReturnFile.h"
#include "TaxData_T1159.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace {
// The ten boxes of the forms page and the form each adds.
struct Box
{
    CBoolField DataNewReturnBasic::*field;
    int code;
};
const Box kBoxes[] = {
    {&DataNewReturnBasic::fld_bSch3, FORM_SCH3},   {&DataNewReturnBasic::fld_bSch4, FORM_WS_D1},
    {&DataNewReturnBasic::fld_bSch6, FORM_SCH6},   {&DataNewReturnBasic::fld_bSch7, FORM_SCH7},
    {&DataNewReturnBasic::fld_bSch9, FORM_SCH9},   {&DataNewReturnBasic::fld_bSch11, FORM_SCH11},
    {&DataNewReturnBasic::fld_bSch15, FORM_SCH15}, {&DataNewReturnBasic::fld_bT776, FORM_T776},
    {&DataNewReturnBasic::fld_bT2125, FORM_T2125}, {&DataNewReturnBasic::fld_bT1DD, FORM_T1DD},
};

void fillAnswers(DataNewReturnBasic &d, int province, int marital)
{
    d.fld_FirstName = QStringLiteral("Ann");
    d.fld_LastName = QStringLiteral("Lee");
    d.fld_sin = QStringLiteral("046 454 286");
    d.fld_dob = QDate(1975, 6, 15);
    d.fld_TaxPronv = province;
    d.fld_MaritalStatus = marital;
    d.fld_FirstNameSpouse = QStringLiteral("Bob");
    d.fld_LastNameSpouse = QStringLiteral("Marsh");
    d.fld_sinSpouse = QStringLiteral("527000145");
    d.fld_dobSpouse = QDate(1972, 2, 29);
}
} // namespace

class TestNewReturn : public QObject
{
    Q_OBJECT

private slots:
    void fieldSetStartsEmpty()
    {
        DataNewReturnBasic d;
        QVERIFY(d.fields().isEmpty());
        for (const CStringField *s : {&d.fld_FirstName, &d.fld_LastName, &d.fld_sin, &d.fld_FirstNameSpouse,
                                      &d.fld_LastNameSpouse, &d.fld_sinSpouse}) {
            QVERIFY(s->get().isEmpty());
            QCOMPARE(s->width(), 50);
            QVERIFY(s->key().isEmpty());
        }
        QCOMPARE(d.fld_TaxPronv.get(), 0);
        QCOMPARE(d.fld_TaxPronvSpouse.get(), 0);
        QCOMPARE(d.fld_MaritalStatus.get(), -1);
        QVERIFY(d.fld_dob.isNull());
        QVERIFY(d.fld_dobSpouse.isNull());
        QVERIFY(!d.fld_Coupled.isChecked());
        QVERIFY(!d.fld_SpouseNonResident.isChecked());
        for (const Box &b : kBoxes)
            QVERIFY(!(d.*b.field).isChecked());
        QCOMPARE(d.adjustData(), 0);
    }

    void hasSpouse_data()
    {
        QTest::addColumn<int>("marital");
        QTest::addColumn<bool>("spouse");
        QTest::newRow("none chosen") << -1 << false;
        QTest::newRow("married") << 0 << true;
        QTest::newRow("common-law") << 1 << true;
        QTest::newRow("widowed") << 2 << false;
        QTest::newRow("single") << 5 << false;
    }
    void hasSpouse()
    {
        QFETCH(int, marital);
        QFETCH(bool, spouse);
        DataNewReturnBasic d;
        d.fld_MaritalStatus = marital;
        QCOMPARE(d.hasSpouse(), spouse);
    }

    void importOptionsRecord()
    {
        PriorYearImportOptions o;
        QCOMPARE(sizeof(o), size_t(5));
        QCOMPARE(offsetof(PriorYearImportOptions, KeepNotes), size_t(0));
        QCOMPARE(offsetof(PriorYearImportOptions, bIncludeSFD), size_t(1));
        QCOMPARE(offsetof(PriorYearImportOptions, KeepForms), size_t(2));
        QCOMPARE(offsetof(PriorYearImportOptions, iCopyData), size_t(3));
        QCOMPARE(offsetof(PriorYearImportOptions, bMakeCoupled), size_t(4));
        QCOMPARE(int(o.KeepNotes), 1);
        QCOMPARE(int(o.bIncludeSFD), 0);
        QCOMPARE(int(o.KeepForms), 0);
        QCOMPARE(int(o.iCopyData), 0);
        QCOMPARE(int(o.bMakeCoupled), 0);
    }

    // Self's return from the answers: identity, spouse identity only for
    // married or common-law, the checked boxes' forms, Schedule 2 with a spouse.
    void newFamily_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("marital");
        QTest::addColumn<QList<int>>("checked"); // forms whose box is set
        QTest::addColumn<QList<int>>("extra");   // further forms expected
        QTest::addColumn<bool>("spouseNamed");
        QTest::newRow("non-resident married")
            << int(PROV_NONRESIDENT) << 0 << QList<int>{} << QList<int>{FORM_SCH2} << true;
        QTest::newRow("common-law") << int(PROV_NONRESIDENT) << 1 << QList<int>{} << QList<int>{FORM_SCH2} << true;
        QTest::newRow("status never chosen") << int(PROV_NONRESIDENT) << -1 << QList<int>{} << QList<int>{} << false;
        QTest::newRow("widowed, spouse fields filled")
            << int(PROV_NONRESIDENT) << 2 << QList<int>{} << QList<int>{} << false;
        QTest::newRow("Schedule 3 and T1DD")
            << int(PROV_NONRESIDENT) << 5 << QList<int>{FORM_SCH3, FORM_T1DD} << QList<int>{} << false;
        QTest::newRow("every box") << int(PROV_NONRESIDENT) << 5
                                   << QList<int>{FORM_SCH3,  FORM_WS_D1, FORM_SCH6, FORM_SCH7,  FORM_SCH9,
                                                 FORM_SCH11, FORM_SCH15, FORM_T776, FORM_T2125, FORM_T1DD}
                                   << QList<int>{} << false;
        // Ontario's counterparts: Schedule 11 -> ON(S11) 27, Schedule 2 -> ON428 26.
        QTest::newRow("Schedule 11 in Ontario, married")
            << int(PROV_ON) << 0 << QList<int>{FORM_SCH11} << QList<int>{FORM_ON_S11, FORM_SCH2, FORM_ON428} << true;
    }
    void newFamily()
    {
        QFETCH(int, province);
        QFETCH(int, marital);
        QFETCH(QList<int>, checked);
        QFETCH(QList<int>, extra);
        QFETCH(bool, spouseNamed);
        DataNewReturnBasic d;
        fillAnswers(d, province, marital);
        for (const Box &b : kBoxes)
            if (checked.contains(b.code))
                (d.*b.field) = 1;

        FamilyTaxData f(1);
        f.createFromNewReturnWizard(d);
        IndividualTaxData *self = f.self();

        QCOMPARE(self->fileVersion(), ReturnFile::kCurrentVersion);
        QVERIFY(!PersonTestAccess::isCoupledReturn(*self));
        QCOMPARE(self->province(), province);
        TaxData_T1New *t1 = self->t1Form();
        QVERIFY(t1);
        QVERIFY(self->hasForm(FORM_T1KS));
        QCOMPARE(QString(t1->givenName.get()), QStringLiteral("Ann"));
        QCOMPARE(QString(t1->familyName.get()), QStringLiteral("Lee"));
        QCOMPARE(t1->birthDate.get(), QDate(1975, 6, 15));
        QCOMPARE(QString(t1->provinceName.get()), QString::fromLatin1(Global_Provs_Info[province].name));
        QCOMPARE(t1->maritalStatus.get(), marital);
        if (spouseNamed) {
            QCOMPARE(QString(t1->spouseGivenName.get()), QStringLiteral("Bob"));
            QCOMPARE(QString(t1->spouseFamilyName.get()), QStringLiteral("Marsh"));
            QCOMPARE(QString(t1->spouseSin.get()), QStringLiteral("527000145"));
            QCOMPARE(t1->spouseBirthDate.get(), QDate(1972, 2, 29));
        } else {
            QVERIFY(t1->spouseGivenName.get().isEmpty());
            QVERIFY(t1->spouseFamilyName.get().isEmpty());
            QVERIFY(t1->spouseSin.get().isEmpty());
            QVERIFY(t1->spouseBirthDate.isNull());
        }
        for (const Box &b : kBoxes)
            QVERIFY2(self->hasForm(b.code) == checked.contains(b.code), qPrintable(QString::number(b.code)));
        for (int code : extra)
            QVERIFY2(self->hasForm(code), qPrintable(QString::number(code)));
        QCOMPARE(self->hasForm(FORM_SCH2), extra.contains(FORM_SCH2));
        // Rows 1 to 5 of the wizard table are created for every return; row 6
        // comes from a provincial manager, which only Ontario has here.
        QCOMPARE(PersonTestAccess::wizards(*self).size(), province == PROV_ON ? 6 : 5);

        // The family is recalculated: the summary names this year and the
        // SIN "046 454 286" is kept as its nine digits "046454286".
        auto *summary = dynamic_cast<TaxData_T1KSNew *>(self->getForm(FORM_T1KS));
        QVERIFY(summary);
        QCOMPARE(QString(summary->taxYear.get()), QStringLiteral("2024"));
        QCOMPARE(QString(t1->sin.get()), QStringLiteral("046454286"));
        QCOMPARE(QString(summary->sin.get()), QStringLiteral("046454286"));

        // Only self is set up; the shared dependant records are there.
        QVERIFY(self->forms().size() > 0);
        QVERIFY(f.spouse()->forms().isEmpty());
        QVERIFY(!f.isCoupled());
        QCOMPARE(f.dependantInfo().GetCount(), DependantInfoStruct::kFamilyRecords);
    }

    // A section 216 return is its T1159 alone.
    void section216Return()
    {
        DataNewReturnBasic d;
        fillAnswers(d, PROV_SEC216, 5);
        FamilyTaxData f(1);
        f.createFromNewReturnWizard(d);
        IndividualTaxData *self = f.self();
        QCOMPARE(self->province(), int(PROV_SEC216));
        QCOMPARE(self->forms().size(), 1);
        auto *t1159 = dynamic_cast<TaxData_T1159 *>(self->getForm(FORM_T1159));
        QVERIFY(t1159);
        QCOMPARE(QString(t1159->givenName.get()), QStringLiteral("Ann"));
        QCOMPARE(QString(t1159->familyName.get()), QStringLiteral("Lee"));
        QCOMPARE(QString(t1159->sin.get()), QStringLiteral("046 454 286"));
        QCOMPARE(t1159->birthDate.get(), QDate(1975, 6, 15));
        QVERIFY(!self->hasForm(FORM_T1));
        QVERIFY(!self->hasForm(FORM_SCH5));
        QVERIFY(PersonTestAccess::wizards(*self).isEmpty());
    }
};

QTEST_MAIN(TestNewReturn)
#include "tst_newreturn.moc"
