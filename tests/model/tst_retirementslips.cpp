// Retirement-income slips on the return as the agency's retirement income
// summary places them: a RRIF's payments on line 11500 from 65 on and on
// line 13000 before, its tax deducted (box 28) on line 43700; an RRSP
// annuity (T4RSP box 16) on line 11500 from 65 on and on line 12900 before;
// a trust's qualifying pension income (T3 box 31) and a T4A's variable
// pension benefits (box 133) on line 11500, a T4A's retiring allowances
// (boxes 26 and 27) on line 13000.
#include <QtTest>

#include "FamilyTaxData.h"
#include "ReturnBuilder.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

class TestRetirementSlips : public QObject
{
    Q_OBJECT

private slots:
    void rrifTaxWithheldSection217Pensioner();
    void rrifUnder65();
    void rrifNegativeBox22();
    void rrifSpouseAnnuitantUnder65();
    void rrspAnnuityByAge_data();
    void rrspAnnuityByAge();
    void trustPensionIncome();
    void t4aRetirementBoxes();
};

// A section 217 pensioner aged 70 (born 1954), T4A(P) box 20 10,000 and a
// T4RIF with box 16 20,000 and box 28 7,500, nothing else:
//   11400 10,000; 11500 20,000 (65 or older); 15000 = 23600 = 26000 30,000.
//   30000 15,705; 30100 8,790 (net income 30,000 is below 44,325: no
//   reduction); 31400 = the lesser of 20,000 and 2,000 = 2,000.
//   33500 = 15,705 + 8,790 + 2,000 = 26,495; 35000 = 15 % = 3,974.25.
//   40400 = 30,000 x 15 % = 4,500.00 (all in the first bracket; Schedule C's
//   base is the greater of 30,000 and net world income 30,000).
//   42900 = 4,500 - 3,974.25 = 525.75; surtax 48 % = 252.36; 43500 = 778.11.
//   43700 = box 28 = 7,500; refund 7,500 - 778.11 = 6,721.89.
void TestRetirementSlips::rrifTaxWithheldSection217Pensioner()
{
    ReturnBuilder b(PROV_SEC217);
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1954, 5, 1));
    b.slip(ann, SLIP_T4AP, {{"B20", 10000.0}});
    b.slip(ann, SLIP_T4RIF, {{"B16", 20000.0}, {"B28", 7500.0}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QCOMPARE(t1->L11400.get(), 10000.0);
    QCOMPARE(t1->L11500.get(), 20000.0);
    QCOMPARE(t1->L13000.get(), 0.0);
    QCOMPARE(t1->L23200.get(), 0.0);
    QCOMPARE(t1->L23600.get(), 30000.0);
    QCOMPARE(t1->L30100.get(), 8790.0);
    QCOMPARE(t1->L31400.get(), 2000.0);
    QCOMPARE(t1->L35000.get(), 3974.25);
    QCOMPARE(t1->L40400.get(), 4500.0);
    QCOMPARE(t1->basicFedTax.get(), 525.75);
    QCOMPARE(t1->F137.get(), 252.36);
    QCOMPARE(t1->L43500.get(), 778.11);
    QCOMPARE(t1->L43700.get(), 7500.0);
    QCOMPARE(t1->L48400.get(), 6721.89);
    QCOMPARE(t1->L48500.get(), 0.0);
    // The tax withheld from the RRIF payments reported as pension is the
    // pension's share of the tax deducted, which a T1032 splits.
    QCOMPARE(t1->slipPensionTaxShare.get(), 7500.0);
}

// Aged 74 (born 1950): box 16 5,000 on line 11500, box 18 200 on line 13000,
// a negative box 22 of 300 deducted on line 23200; net income 5,000 + 200 -
// 300 = 4,900.
void TestRetirementSlips::rrifNegativeBox22()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1950, 5, 1));
    b.slip(ann, SLIP_T4RIF, {{"B16", 5000.0}, {"B18", 200.0}, {"B22", -300.0}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QCOMPARE(t1->L11500.get(), 5000.0);
    QCOMPARE(t1->L13000.get(), 200.0);
    QCOMPARE(t1->L23200.get(), 300.0);
    QCOMPARE(t1->L23600.get(), 4900.0);
}

// Aged 40 (born 1984), a T4RIF with box 16 1,000 and box 28 250: the payment
// is other income (line 13000), nothing is deducted on line 23200, the tax
// withheld is on line 43700.  40400 = 150.00; 35000 = (15,705 + 0) x 15 % =
// 2,355.75 covers it: 42900 0, 43500 0; refund 250.
void TestRetirementSlips::rrifUnder65()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1984, 5, 1));
    b.slip(ann, SLIP_T4RIF, {{"B16", 1000.0}, {"B28", 250.0}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QCOMPARE(t1->L11500.get(), 0.0);
    QCOMPARE(t1->L13000.get(), 1000.0);
    QCOMPARE(t1->L23200.get(), 0.0);
    QCOMPARE(t1->L23600.get(), 1000.0);
    QCOMPARE(t1->L31400.get(), 0.0);
    QCOMPARE(t1->basicFedTax.get(), 0.0);
    QCOMPARE(t1->L43500.get(), 0.0);
    QCOMPARE(t1->L43700.get(), 250.0);
    QCOMPARE(t1->L48400.get(), 250.0);
}

// Aged 44 (born 1980), a T4RIF received as the spouse or common-law partner
// annuitant, box 16 800: pension income on line 11500, and the pension
// amount is the lesser of 800 and 2,000 = 800 (once, not twice).
void TestRetirementSlips::rrifSpouseAnnuitantUnder65()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1980, 5, 1));
    b.slip(ann, SLIP_T4RIF, {{"B16", 800.0}, {"indicator1", 1}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QCOMPARE(t1->L11500.get(), 800.0);
    QCOMPARE(t1->L13000.get(), 0.0);
    QCOMPARE(t1->L31400.get(), 800.0);
}

// T4RSP box 16 3,000 with box 30 300: from 65 on (born 1950) pension income,
// eligible for the pension amount (31400 2,000); before 65 (born 1980) RRSP
// income on line 12900 and no pension amount.  The tax withheld reaches
// line 43700 either way.
void TestRetirementSlips::rrspAnnuityByAge_data()
{
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<double>("line11500");
    QTest::addColumn<double>("line12900");
    QTest::addColumn<double>("line31400");
    QTest::newRow("74") << 1950 << 3000.0 << 0.0 << 2000.0;
    QTest::newRow("44") << 1980 << 0.0 << 3000.0 << 0.0;
}

void TestRetirementSlips::rrspAnnuityByAge()
{
    QFETCH(int, birthYear);
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(birthYear, 5, 1));
    b.slip(ann, SLIP_T4RSP, {{"B16", 3000.0}, {"B30", 300.0}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QTEST(t1->L11500.get(), "line11500");
    QTEST(t1->L12900.get(), "line12900");
    QTEST(t1->L31400.get(), "line31400");
    QCOMPARE(t1->L15000.get(), 3000.0);
    QCOMPARE(t1->L43700.get(), 300.0);
}

// T3 box 26 5,000 of which box 31 1,200 is qualifying pension income: 3,800
// other income (line 13000) and 1,200 on line 11500; total income 5,000.
void TestRetirementSlips::trustPensionIncome()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1950, 5, 1));
    b.slip(ann, SLIP_T3, {{"B26", 5000.0}, {"B31", 1200.0}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QCOMPARE(t1->L13000.get(), 3800.0);
    QCOMPARE(t1->L11500.get(), 1200.0);
    QCOMPARE(t1->L15000.get(), 5000.0);
}

// T4A box 133 2,000 (variable pension benefits) on line 11500; boxes 26
// 1,500 and 27 500 (retiring allowances) on line 13000; box 37 900 (an
// annuity purchase) is no income: total income 2,000 + 2,000 = 4,000.
void TestRetirementSlips::t4aRetirementBoxes()
{
    ReturnBuilder b;
    IndividualTaxData *ann = b.person(b.self(), "Ann", "Roy", QDate(1974, 5, 1));
    b.slip(ann, SLIP_T4A, {{"B133", 2000.0}, {"B26", 1500.0}, {"B27", 500.0}, {"B37", 900.0}});
    b.recalculate();
    const TaxData_T1New *t1 = b.t1(ann);
    QCOMPARE(t1->L11500.get(), 2000.0);
    QCOMPARE(t1->L13000.get(), 2000.0);
    QCOMPARE(t1->L15000.get(), 4000.0);
}

QTEST_GUILESS_MAIN(TestRetirementSlips)
#include "tst_retirementslips.moc"
