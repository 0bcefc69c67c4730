// The 2024 rules of Schedules C and 2, T936, T657, T1032, T626, T2039,
// RC268 and the climate action incentive base, each form alone with its
// inputs as the stages set them.  Every figure is worked by hand in the
// comment beside its row.
#include "AmountChecks.h"
#include <QtTest>

#include <cmath>

#include "TaxData_Benefit_CAI.h"
#include "TaxData_RC268New.h"
#include "TaxData_Sch2.h"
#include "TaxData_SchC.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T2039.h"
#include "TaxData_T626_New.h"
#include "TaxData_T657New.h"
#include "TaxData_T936New.h"
#include "TaxEnums.h"

namespace {
void addIncome(TaxData_SchC &c, const char *kind, double amount, double ratePercent)
{
    const int r = c.incomes217.appendRow();
    c.incomes217.setCell(r, 0, QString::fromLatin1(kind));
    c.incomes217.setCell(r, 1, amount);
    c.incomes217.setCell(r, 2, ratePercent);
}
} // namespace

class TestFormRules2 : public QObject
{
    Q_OBJECT
private slots:
    void scheduleC();
    void schedule2_data();
    void schedule2();
    void t936_data();
    void t936();
    void t936OlderFileKeepsItsFigure();
    void t657OnlyForResidents();
    void t1032Conditions_data();
    void t1032Conditions();
    void endedCreditsGiveZero();
    void rc268RoomLeft_data();
    void rc268RoomLeft();
    void climateActionBaseByNamedCode_data();
    void climateActionBaseByNamedCode();
};

// CPP 10 000 at 25 % and OAS 8 000 at 15 %: income 18 000, tax 2 500 +
// 1 200 = 3 700; less the 1 000 of line 20800 relating to it: 17 000.
// A new row keeps the Part XIII 25 % until a rate is typed: 4 000 more gives
// 1 000 more; a treaty rate of 0 % typed over it gives nothing on 2 000.
// Part 2's typed adjustment is the result.
void TestFormRules2::scheduleC()
{
    TaxData_SchC c;
    addIncome(c, "CPP", 10000.0, 25.0);
    addIncome(c, "OAS", 8000.0, 15.0);
    c.ded20800 = 1000.0;
    c.part2Adjustment = 420.0;
    c.calculateForm();
    CHECK_AMOUNT(c.income217, 18000.0);
    CHECK_AMOUNT(c.nonResidentTax, 3700.0);
    CHECK_AMOUNT(c.part1, 17000.0);
    CHECK_AMOUNT(c.result, 420.0);
    CHECK_AMOUNT(c.amount, 420.0);

    const int r = c.incomes217.appendRow();
    c.incomes217.setCell(r, 1, 4000.0);
    addIncome(c, "OAS (treaty)", 2000.0, 0.0);
    c.ded20700 = 100.0;
    c.ded23200 = 200.0;
    c.ded25000 = 300.0;
    c.ded25600 = 400.0;
    c.calculateForm();
    CHECK_AMOUNT(c.nonResidentTax, 4700.0);
    CHECK_AMOUNT(c.income217, 24000.0);
    // 24 000 - 100 - 1 000 - 200 - 300 - 400 = 22 000.
    CHECK_AMOUNT(c.part1, 22000.0);
}

void TestFormRules2::schedule2_data()
{
    QTest::addColumn<double>("age");
    QTest::addColumn<double>("pension");
    QTest::addColumn<double>("tuition");
    QTest::addColumn<double>("spouseTax");
    QTest::addColumn<double>("ownCredits");
    QTest::addColumn<double>("f35800");
    QTest::addColumn<double>("transfer");
    // Taxable 20 000: tax 3 000 / 0.15 = 20 000 - 17 000 = 3 000;
    // 8 790 + 2 000 - 3 000 = 7 790.
    QTest::newRow("taxable 20 000") << 8790.0 << 2000.0 << 0.0 << 3000.0 << 17000.0 << 3000.0 << 7790.0;
    // Taxable 70 000: 55 867 x 0.15 + 14 133 x 0.205 = 8 380.05 + 2 897.265
    // = 11 277.315; / 0.15 = 75 182.10; - 17 000 = 58 182.10; nothing left.
    QTest::newRow("taxable 70 000") << 8790.0 << 2000.0 << 0.0 << 11277.315 << 17000.0 << 58182.10 << 0.0;
    // Own credits above the taxable income: 0, not negative.
    QTest::newRow("credits cover all") << 8790.0 << 0.0 << 0.0 << 3000.0 << 25000.0 << 0.0 << 8790.0;
    // Tuition of 6 000 alone: at most 5 000 is transferred.
    QTest::newRow("tuition 6 000") << 0.0 << 0.0 << 6000.0 << 0.0 << 0.0 << 0.0 << 5000.0;
}

void TestFormRules2::schedule2()
{
    QFETCH(double, age);
    QFETCH(double, pension);
    QFETCH(double, tuition);
    QFETCH(double, spouseTax);
    QFETCH(double, ownCredits);
    QFETCH(double, f35800);
    QFETCH(double, transfer);
    TaxData_Sch2 s;
    s.spouseAgeAmount = age;
    s.F35300 = pension;
    s.F36000 = tuition;
    s.spouseTaxFigure = spouseTax;
    s.spouseOwnCredits = ownCredits;
    s.calculateForm();
    CHECK_AMOUNT(s.F35800, f35800);
    CHECK_AMOUNT(s.transferResult, transfer);
}

void TestFormRules2::t936_data()
{
    QTest::addColumn<double>("expensesTo2023");
    QTest::addColumn<double>("incomeTo2023");
    QTest::addColumn<double>("cnil");
    // 10 000 + 3 000 - 14 000 - 500 is below 0.
    QTest::newRow("income to 2023 14 000") << 10000.0 << 14000.0 << 0.0;
    // 10 000 + 3 000 - 4 000 - 500 = 8 500.
    QTest::newRow("income to 2023 4 000") << 10000.0 << 4000.0 << 8500.0;
    // 2024 alone: 3 000 - 500.
    QTest::newRow("2024 only") << 0.0 << 0.0 << 2500.0;
}

// Carrying charges (line 22100) 3 000; dividends and interest 500.
void TestFormRules2::t936()
{
    QFETCH(double, expensesTo2023);
    QFETCH(double, incomeTo2023);
    QFETCH(double, cnil);
    TaxData_T936New t;
    t.expensesTo2023 = expensesTo2023;
    t.incomeTo2023 = incomeTo2023;
    t.carryingCharges = 3000.0;
    t.dividends = 500.0;
    t.calculateForm();
    CHECK_AMOUNT(t.result1, cnil);
    CHECK_AMOUNT(t.result2, cnil);
}

// A file from before the totals to 2023 holds only the CNIL at the end of
// 2023 (4 000): it becomes the expenses to 2023, so with 3 000 - 500 for
// 2024 the CNIL is 6 500, on the first calculation and on every later one.
void TestFormRules2::t936OlderFileKeepsItsFigure()
{
    TaxData_T936New t;
    t.lastYearCnil = 4000.0;
    t.carryingCharges = 3000.0;
    t.dividends = 500.0;
    t.calculateForm();
    CHECK_AMOUNT(t.expensesTo2023, 4000.0);
    CHECK_AMOUNT(t.incomeTo2023, 0.0);
    CHECK_AMOUNT(t.result1, 6500.0);
    t.calculateForm();
    CHECK_AMOUNT(t.expensesTo2023, 4000.0);
    CHECK_AMOUNT(t.result1, 6500.0);
}

// The typed deduction counts only for a person resident in Canada.
void TestFormRules2::t657OnlyForResidents()
{
    TaxData_T657New t;
    t.deductionEntered = 10000.0;
    t.setResidence(true, true);
    t.calculateForm();
    CHECK_AMOUNT(t.deduction, 10000.0);
    t.setResidence(false, false);
    t.calculateForm();
    CHECK_AMOUNT(t.deduction, 0.0);
}

void TestFormRules2::t1032Conditions_data()
{
    QTest::addColumn<bool>("residentAtYearEnd");
    QTest::addColumn<int>("spouseNonResident");
    QTest::addColumn<int>("livingApart");
    QTest::addColumn<double>("split");
    // Eligible 90 000, elected 45 000: at most half, 45 000.
    QTest::newRow("both resident") << true << 0 << 0 << 45000.0;
    QTest::newRow("self not resident") << false << 0 << 0 << 0.0;
    QTest::newRow("spouse not resident") << true << 1 << 0 << 0.0;
    QTest::newRow("living apart") << true << 0 << 1 << 0.0;
}

// Without the conditions the split is 0 and the election stays stored.
void TestFormRules2::t1032Conditions()
{
    QFETCH(bool, residentAtYearEnd);
    QFETCH(int, spouseNonResident);
    QFETCH(int, livingApart);
    QFETCH(double, split);
    TaxData_T1032_New t;
    t.setResidence(residentAtYearEnd, residentAtYearEnd);
    t.eligiblePension = 90000.0;
    t.electedAmount = 45000.0;
    t.spouseNonResident = spouseNonResident;
    t.livingApart = livingApart;
    t.calculateForm();
    CHECK_AMOUNT(t.splitAmount, split);
    CHECK_AMOUNT(t.pensionAmount, 90000.0 - split);
    CHECK_AMOUNT(t.electedAmount, 45000.0);
}

// T626 ended after 2015, T2039 is for 2022: both give 0 whatever is typed,
// and their page titles say so.
void TestFormRules2::endedCreditsGiveZero()
{
    TaxData_T626_New t626;
    t626.amount = 50000.0;
    t626.calculateForm();
    CHECK_AMOUNT(t626.credit, 0.0);
    TaxData_T2039 t2039;
    t2039.expenses = 10000.0;
    t2039.calculateForm();
    CHECK_AMOUNT(t2039.credit, 0.0);
    for (const QObject *o : {static_cast<const QObject *>(&t626), static_cast<const QObject *>(&t2039)}) {
        const QMetaObject *mo = o->metaObject();
        const QString title = QString::fromUtf8(mo->classInfo(mo->indexOfClassInfo("title")).value());
        QVERIFY2(title.endsWith(QLatin1String(": gives 0)")), qPrintable(title));
    }
}

void TestFormRules2::rc268RoomLeft_data()
{
    QTest::addColumn<double>("contributions");
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("deduction");
    // Room 10 000 - 7 000 = 3 000.
    QTest::newRow("room below") << 5000.0 << 3000.0 << 3000.0;
    QTest::newRow("room above") << 2000.0 << 3000.0 << 2000.0;
    QTest::newRow("no room") << 2000.0 << -500.0 << 0.0;
}

void TestFormRules2::rc268RoomLeft()
{
    QFETCH(double, contributions);
    QFETCH(double, room);
    QFETCH(double, deduction);
    TaxData_RC268New f;
    f.contributions = contributions;
    f.rrspInput = room;
    f.calculateForm();
    CHECK_AMOUNT(f.deduction, deduction);
}

void TestFormRules2::climateActionBaseByNamedCode_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("base");
    QTest::newRow("Nova Scotia") << int(PROV_NS) << 412.0;
    QTest::newRow("Northwest Territories") << int(PROV_NT) << 0.0;
    QTest::newRow("Alberta") << int(PROV_AB) << 900.0;
    QTest::newRow("Saskatchewan") << int(PROV_SK) << 752.0;
    QTest::newRow("Quebec") << int(PROV_QC) << 0.0;
    QTest::newRow("non-resident") << int(PROV_NONRESIDENT) << 0.0;
}

void TestFormRules2::climateActionBaseByNamedCode()
{
    QFETCH(int, province);
    QFETCH(double, base);
    TaxData_Benefit_CAI cai;
    cai.province = province;
    cai.Calculate01();
    CHECK_AMOUNT(cai.amount, base);
}

QTEST_MAIN(TestFormRules2)
#include "tst_formrules2.moc"
