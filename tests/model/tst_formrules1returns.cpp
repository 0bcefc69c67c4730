// The loss carry-back, GST/HST rebate and spousal plan forms inside whole
// returns recalculated by the family recalculation: what the stages hand
// them and where their results go.  Every expected figure is worked by hand
// in the comment before its test.
#include "AmountChecks.h"
#include "ReturnFileBytes.h"
#include <QBuffer>
#include <QtTest>

#include <cmath>

#include "CTaxData_T2205.h"
#include "FamilyTaxData.h"
#include "ReturnBuilder.h"
#include "ReturnFile.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace {

// Bob withdrew from a spousal plan that Ann paid into: 3 000, 2 000 and
// 1 000 in 2022, 2023 and 2024.
CTaxData_T2205 *spousalWithdrawal(ReturnBuilder &b, IndividualTaxData *annuitant, double rrsp, double rrifExcess = 0.0)
{
    b.slip(annuitant, SLIP_T4RSP, {{"spousalIndicator", 1}, {"B22", rrsp}});
    return qobject_cast<CTaxData_T2205 *>(b.form(annuitant, FORM_T2205,
                                                 {{"contributions2022", 3000.0},
                                                  {"contributions2023", 2000.0},
                                                  {"contributions2024", 1000.0},
                                                  {"rrifExcess", rrifExcess}}));
}

} // namespace

class TestFormRules1Returns : public QObject
{
    Q_OBJECT

private slots:
    void lossCarryBackTakesTheNetCapitalLoss();
    void gstRebateOnLine45700();
    void spousalPlanMovesToTheContributor_data();
    void spousalPlanMovesToTheContributor();
    void spousalRrifFollowsEachAge();
    void annuitantFilingAlone();
};

// Schedule 3 with a loss of 8 000: the allowable loss is 8 000 x 50 % =
// 4 000, the T1A's net capital loss.  No other income or loss: the
// non-capital loss is 0 and the amount 4 000.
void TestFormRules1Returns::lossCarryBackTakesTheNetCapitalLoss()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1980, 5, 1));
    b.form(ann, FORM_SCH3, {{"F15300", -8000.0}});
    auto *t1a = qobject_cast<TaxData_T1ANew *>(b.form(ann, FORM_T1A));
    QVERIFY(t1a);
    b.recalculate();
    CHECK_AMOUNT(t1a->capitalLoss, 4000.0);
    CHECK_AMOUNT(t1a->nonCapitalLoss, 0.0);
    CHECK_AMOUNT(t1a->amount, 4000.0);
}

// 2 100 x 5/105 + 1 130 x 13/113 + 1 150 x 15/115 = 100 + 130 + 150.
void TestFormRules1Returns::gstRebateOnLine45700()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1980, 5, 1));
    b.form(ann, FORM_GST370, {{"expenses", 2100.0}, {"expensesHst13", 1130.0}, {"expensesHst15", 1150.0}});
    b.recalculate();
    CHECK_AMOUNT(b.t1(ann)->L45700, 380.0);
}

void TestFormRules1Returns::spousalPlanMovesToTheContributor_data()
{
    QTest::addColumn<int>("contributorProvince");
    QTest::addColumn<double>("contributor12900");
    QTest::addColumn<double>("annuitant12900");
    // min(10 000, 3 000 + 2 000 + 1 000) = 6 000 moves: Ann +6 000, Bob
    // 10 000 - 6 000 = 4 000.
    QTest::newRow("both in Ontario") << 9 << 6000.0 << 4000.0;
    // Ann a non-resident (province 14, no residency choice): nothing moves.
    QTest::newRow("contributor non-resident") << 14 << 0.0 << 10000.0;
}

void TestFormRules1Returns::spousalPlanMovesToTheContributor()
{
    QFETCH(int, contributorProvince);
    QFETCH(double, contributor12900);
    QFETCH(double, annuitant12900);
    ReturnBuilder b(9);
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1980, 5, 1), 0);
    IndividualTaxData *bob = b.person(b.spouse(), "Bob", "Roy", QDate(1978, 2, 1), 0);
    b.marry();
    ann->setProvinceCode(contributorProvince);
    b.t1(ann)->provinceResidence = contributorProvince;
    CTaxData_T2205 *t2205 = spousalWithdrawal(b, bob, 10000.0);
    QVERIFY(t2205);
    b.recalculate();
    CHECK_AMOUNT(b.t1(ann)->L12900, contributor12900);
    CHECK_AMOUNT(b.t1(bob)->L12900, annuitant12900);
    QCOMPARE(t2205->partnerNonResident.isChecked(), contributorProvince == 14);

    // A second recalculation changes nothing.
    const QByteArray once = returnFileBytes(b.family());
    b.recalculate();
    QCOMPARE(returnFileBytes(b.family()), once);
}

// RRSP 4 000 and RRIF excess 5 000 against 6 000 of contributions: 6 000
// moves, the RRSP part 4 000 first and the RRIF part 2 000.  Ann (44) takes
// the RRIF part on line 13000; Bob (74) gives it up on line 11500.
void TestFormRules1Returns::spousalRrifFollowsEachAge()
{
    ReturnBuilder b(9);
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1980, 5, 1), 0);
    IndividualTaxData *bob = b.person(b.spouse(), "Bob", "Roy", QDate(1950, 2, 1), 0);
    b.marry();
    QVERIFY(spousalWithdrawal(b, bob, 4000.0, 5000.0));
    b.recalculate();
    CHECK_AMOUNT(b.t1(ann)->L12900, 4000.0);
    CHECK_AMOUNT(b.t1(ann)->L13000, 2000.0);
    CHECK_AMOUNT(b.t1(ann)->L11500, 0.0);
    CHECK_AMOUNT(b.t1(bob)->L12900, 0.0);
    CHECK_AMOUNT(b.t1(bob)->L11500, -2000.0);
    CHECK_AMOUNT(b.t1(bob)->L13000, 0.0);
}

// An annuitant whose partner files apart still reports only what the
// contributor does not: 10 000 - 6 000.
void TestFormRules1Returns::annuitantFilingAlone()
{
    ReturnBuilder b(9);
    IndividualTaxData *bob = b.person(b.self(), "Bob", "Roy", QDate(1978, 2, 1), 0);
    QVERIFY(spousalWithdrawal(b, bob, 10000.0));
    b.recalculate();
    CHECK_AMOUNT(b.t1(bob)->L12900, 4000.0);
}

QTEST_MAIN(TestFormRules1Returns)
#include "tst_formrules1returns.moc"
