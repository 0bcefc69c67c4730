// The 2024 rules of the loss carry-back, principal residence, reserve,
// spousal plan, refund of unused contributions, meals and lodging, GST/HST
// rebate and working-at-home forms, each form alone with its inputs set as
// the stage calculation sets them.  Every expected figure is worked by hand
// in the row's comment.
#include "AmountChecks.h"
#include <QtTest>

#include <cmath>

#include "CTaxData_GST370.h"
#include "CTaxData_T2205.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2091.h"
#include "TaxData_T746New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_TL2_New.h"
#include "TaxEnums.h"

namespace {

// Sets a T1A pair the way the stage does: income in the first field, a loss
// (negated) in the second.
void setPair(CFloatField &positive, CFloatField &negative, double value)
{
    positive = value > 0.0 ? value : 0.0;
    negative = value > 0.0 ? 0.0 : -value;
}

} // namespace

class TestFormRules1 : public QObject
{
    Q_OBJECT

private slots:
    void lossCarryBack_data();
    void lossCarryBack();
    void principalResidence_data();
    void principalResidence();
    void reserves_data();
    void reserves();
    void spousalPlan_data();
    void spousalPlan();
    void unusedContributions_data();
    void unusedContributions();
    void mealsAndLodging();
    void gstRebate_data();
    void gstRebate();
    void workingAtHomeGivesNothing();
};

void TestFormRules1::lossCarryBack_data()
{
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("business");
    QTest::addColumn<double>("farming");
    QTest::addColumn<double>("deductions");
    QTest::addColumn<double>("line24400");
    QTest::addColumn<double>("line25500");
    QTest::addColumn<double>("capitalLoss");
    QTest::addColumn<double>("nonCapital");
    QTest::addColumn<double>("farmingLoss");
    QTest::addColumn<double>("amount");
    // 50 000 - (30 000 - 5 000) = 25 000.
    QTest::newRow("income absorbs part") << 30000.0 << -50000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 25000.0 << 0.0
                                         << 25000.0;
    // Deductions above the income: 50 000 - max(0, 3 000 - 5 000) = 50 000.
    QTest::newRow("deductions above income")
        << 3000.0 << -50000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 50000.0 << 0.0 << 50000.0;
    // 50 000 - 55 000 < 0: no loss.
    QTest::newRow("income absorbs all") << 60000.0 << -50000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                        << 0.0;
    // 60 000 - 25 000 = 35 000, of which farming 10 000.
    QTest::newRow("farming part apart") << 30000.0 << -50000.0 << -10000.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 25000.0
                                        << 10000.0 << 35000.0;
    // The farming part is at most the loss: 10 000 + 0 - (30 000 - 5 000) < 0.
    QTest::newRow("farming loss absorbed")
        << 30000.0 << 0.0 << -10000.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // Line 24400 adds to the loss: 50 000 + 2 000 - 25 000 = 27 000; line
    // 25500 does not.
    QTest::newRow("24400 counts, 25500 not")
        << 30000.0 << -50000.0 << 0.0 << 5000.0 << 2000.0 << 7000.0 << 0.0 << 27000.0 << 0.0 << 27000.0;
    // The net capital loss adds to the amount: 25 000 + 4 000.
    QTest::newRow("with a capital loss") << 30000.0 << -50000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 4000.0 << 25000.0
                                         << 0.0 << 29000.0;
}

void TestFormRules1::lossCarryBack()
{
    QFETCH(double, employment);
    QFETCH(double, business);
    QFETCH(double, farming);
    QFETCH(double, deductions);
    QFETCH(double, line24400);
    QFETCH(double, line25500);
    QFETCH(double, capitalLoss);
    TaxData_T1ANew f;
    setPair(f.employmentPos, f.employmentNeg, employment);
    setPair(f.businessPos, f.businessNeg, business);
    setPair(f.farmingPos, f.farmingNeg, farming);
    f.deductionsTotal = deductions;
    f.L24400 = line24400;
    f.t1Deduction3 = line25500;
    f.capitalLoss = capitalLoss;
    f.Calculate01();
    QFETCH(double, nonCapital);
    QFETCH(double, farmingLoss);
    QFETCH(double, amount);
    CHECK_AMOUNT(f.nonCapitalLoss, nonCapital);
    CHECK_AMOUNT(f.farmingLoss, farmingLoss);
    CHECK_AMOUNT(f.amount, amount);
}

void TestFormRules1::principalResidence_data()
{
    QTest::addColumn<int>("designated");
    QTest::addColumn<bool>("residentWhenBought");
    QTest::addColumn<double>("gain");
    // Gain 600 000 - 380 000 - 20 000 = 200 000, owned 10 years.
    // Exempt 200 000 x (1 + 6) / 10 = 140 000: 60 000 left.
    QTest::newRow("resident when bought") << 6 << true << 60000.0;
    // Exempt 200 000 x 6 / 10 = 120 000: 80 000 left.
    QTest::newRow("not resident then") << 6 << false << 80000.0;
    // Exempt 200 000 x 11 / 10, at most the gain: nothing left.
    QTest::newRow("every year designated") << 10 << true << 0.0;
}

void TestFormRules1::principalResidence()
{
    QFETCH(int, designated);
    QFETCH(bool, residentWhenBought);
    QFETCH(double, gain);
    TaxData_T2091 f(FORM_T2091);
    f.proceeds = 600000.0;
    f.cost = 380000.0;
    f.outlays = 20000.0;
    f.yearsOwned = 10;
    f.yearsDesignated = designated;
    f.residentWhenBought = residentWhenBought ? 1 : 0;
    f.Calculate01();
    CHECK_AMOUNT(f.gain, gain);
    CHECK_AMOUNT(f.exempt, 200000.0 - gain);
}

void TestFormRules1::reserves_data()
{
    QTest::addColumn<int>("yearSold");
    QTest::addColumn<bool>("resident");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("claimed");
    // Gain 100 000, proceeds 500 000, 400 000 not due: by the proceeds
    // 100 000 x 400 000 / 500 000 = 80 000; sold in 2024, no year ended:
    // 100 000 x 20 % x 4 = 80 000.  The claim of 90 000 gives 80 000.
    QTest::newRow("sold 2024") << 2024 << true << 80000.0 << 80000.0;
    // Sold in 2022: 2022 and 2023 have ended, 100 000 x 20 % x 2 = 40 000.
    QTest::newRow("sold 2022") << 2022 << true << 40000.0 << 40000.0;
    // Sold in 2020: four years ended, no reserve.
    QTest::newRow("sold 2020") << 2020 << true << 0.0 << 0.0;
    // A non-resident at the end of the year claims none.
    QTest::newRow("not resident") << 2024 << false << 80000.0 << 0.0;
}

void TestFormRules1::reserves()
{
    QFETCH(int, yearSold);
    QFETCH(bool, resident);
    TaxData_T2017New f;
    f.setResidence(resident, resident);
    const int r = f.dispositions.appendRow();
    f.dispositions.setCell(r, TaxData_T2017New::ColYearSold, yearSold);
    f.dispositions.setCell(r, TaxData_T2017New::ColGain, 100000.0);
    f.dispositions.setCell(r, TaxData_T2017New::ColProceeds, 500000.0);
    f.dispositions.setCell(r, TaxData_T2017New::ColNotDue, 400000.0);
    f.dispositions.setCell(r, TaxData_T2017New::ColClaim, 90000.0);
    f.Calculate01();
    QFETCH(double, limit);
    QFETCH(double, claimed);
    CHECK_AMOUNT(f.dispositions.num(r, TaxData_T2017New::ColLimit), limit);
    CHECK_AMOUNT(f.result2, claimed);
}

void TestFormRules1::spousalPlan_data()
{
    QTest::addColumn<double>("slips");
    QTest::addColumn<double>("rrif");
    QTest::addColumn<double>("taxedBefore");
    QTest::addColumn<bool>("resident");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<double>("included");
    QTest::addColumn<double>("rrifPart");
    // Contributions 3 000 + 2 000 + 1 000 = 6 000 in every row.
    // min(10 000, 6 000) = 6 000.
    QTest::newRow("contributions limit") << 10000.0 << 0.0 << 0.0 << true << QString() << 6000.0 << 0.0;
    // min(4 000, 6 000) = 4 000.
    QTest::newRow("payments limit") << 4000.0 << 0.0 << 0.0 << true << QString() << 4000.0 << 0.0;
    // 1 000 already taxed to the contributor: min(10 000, 5 000).
    QTest::newRow("taxed before") << 10000.0 << 0.0 << 1000.0 << true << QString() << 5000.0 << 0.0;
    // RRSP 4 000 + RRIF excess 5 000, min(9 000, 6 000) = 6 000: the RRSP
    // part 4 000 first, the RRIF part 2 000.
    QTest::newRow("RRSP and RRIF") << 4000.0 << 5000.0 << 0.0 << true << QString() << 6000.0 << 2000.0;
    QTest::newRow("annuitant non-resident") << 10000.0 << 0.0 << 0.0 << false << QString() << 0.0 << 0.0;
    QTest::newRow("contributor non-resident")
        << 10000.0 << 0.0 << 0.0 << true << QStringLiteral("partnerNonResident") << 0.0 << 0.0;
    QTest::newRow("breakdown") << 10000.0 << 0.0 << 0.0 << true << QStringLiteral("breakdown") << 0.0 << 0.0;
    QTest::newRow("contributor died") << 10000.0 << 0.0 << 0.0 << true << QStringLiteral("contributorDied") << 0.0
                                      << 0.0;
}

void TestFormRules1::spousalPlan()
{
    QFETCH(double, slips);
    QFETCH(double, rrif);
    QFETCH(double, taxedBefore);
    QFETCH(bool, resident);
    QFETCH(QString, tick);
    QFETCH(double, included);
    QFETCH(double, rrifPart);
    CTaxData_T2205 f;
    f.setResidence(resident, resident);
    f.rrspAmount = slips;
    f.rrifExcess = rrif;
    f.contributions2022 = 3000.0;
    f.contributions2023 = 2000.0;
    f.contributions2024 = 1000.0;
    f.contributionsTaxed = taxedBefore;
    if (!tick.isEmpty()) {
        CField *field = f.findField(tick);
        QVERIFY(field);
        QVERIFY(field->setValue(true));
    }
    f.Calculate01();
    CHECK_AMOUNT(f.amountToInclude, included);
    CHECK_AMOUNT(f.secondAmount, rrifPart);
    // The annuitant's side: the RRSP part off line 12900, the RRIF part off its line.
    CHECK_AMOUNT(f.deduction, included - rrifPart);
    CHECK_AMOUNT(f.income, -rrifPart);
}

void TestFormRules1::unusedContributions_data()
{
    QTest::addColumn<double>("refund");
    QTest::addColumn<double>("deduction");
    // Unused contributions of 3 000 in both rows.
    QTest::newRow("refund above") << 5000.0 << 3000.0;
    QTest::newRow("refund below") << 2000.0 << 2000.0;
}

void TestFormRules1::unusedContributions()
{
    QFETCH(double, refund);
    QFETCH(double, deduction);
    TaxData_T746New f;
    f.amount = refund;
    f.unusedAvailable = 3000.0;
    f.Calculate01();
    CHECK_AMOUNT(f.deduction, deduction);
}

// Meals 1 000 and lodging 500: 1 000 x 50 % + 500 = 1 000; a long-haul
// truck driver 1 000 x 80 % + 500 = 1 300.
void TestFormRules1::mealsAndLodging()
{
    TaxData_TL2_New f;
    f.meals = 1000.0;
    f.lodging = 500.0;
    f.Calculate01();
    CHECK_AMOUNT(f.claim, 1000.0);
    f.longHaulDriver = 1;
    f.Calculate01();
    CHECK_AMOUNT(f.claim, 1300.0);
}

void TestFormRules1::gstRebate_data()
{
    QTest::addColumn<double>("gst");
    QTest::addColumn<double>("hst13");
    QTest::addColumn<double>("hst15");
    QTest::addColumn<double>("rebate");
    // 2 100 x 5 / 105 = 100.
    QTest::newRow("GST") << 2100.0 << 0.0 << 0.0 << 100.0;
    // + 1 130 x 13 / 113 = 130.
    QTest::newRow("and HST 13 %") << 2100.0 << 1130.0 << 0.0 << 230.0;
    // + 1 150 x 15 / 115 = 150.
    QTest::newRow("and HST 15 %") << 2100.0 << 1130.0 << 1150.0 << 380.0;
}

void TestFormRules1::gstRebate()
{
    QFETCH(double, gst);
    QFETCH(double, hst13);
    QFETCH(double, hst15);
    QFETCH(double, rebate);
    CTaxData_GST370 f;
    f.expenses = gst;
    f.expensesHst13 = hst13;
    f.expensesHst15 = hst15;
    f.Calculate01();
    CHECK_AMOUNT(f.rebate, rebate);
}

// The flat rate for working at home ended with 2022.
void TestFormRules1::workingAtHomeGivesNothing()
{
    TaxData_T777Covid19 f;
    f.days = 200;
    f.Calculate01();
    CHECK_AMOUNT(f.claim, 0.0);
}

QTEST_MAIN(TestFormRules1)
#include "tst_formrules1.moc"
