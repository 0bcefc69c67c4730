// Every concrete form, slip, note and wizard-data class: records, copies and
// compares over the whole table, the T1-KS copy, the transient e-file
// passwords, golden records of a few classes, and the first calculation steps
// that already follow the 2024 rules.
#include "FormClassTable.h"
#include "FormRecordChecks.h"

#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_Benefit_CAI.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxRules2024.h"

#include <QMetaClassInfo>
#include <QtTest>

using namespace FormRecordChecks;
using FormClassTable::Entry;

Q_DECLARE_METATYPE(FormClassTable::Entry)

namespace {
QString rowName(const Entry &e)
{
    static const char *const kinds[] = {"form", "slip", "wizard", "note"};
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kinds[e.kind])).arg(e.code).arg(QLatin1String(e.className));
}

void addAllRows()
{
    QTest::addColumn<Entry>("entry");
    for (const Entry &e : FormClassTable::all())
        QTest::newRow(qPrintable(rowName(e))) << e;
}

int runCalculation(CTaxData_Form &o)
{
    return o.getKind() == CTaxData_Form::KIND_FORM ? o.calculateForm() : o.calculate();
}

// Keys whose values differ, for the failure message.
QString differingKeys(const CTaxData_Form &a, const CTaxData_Form &b)
{
    QStringList keys;
    for (CField *f : a.fields()) {
        const CField *g = b.findField(f->key());
        if (!g || !f->sameValue(*g))
            keys << f->key();
    }
    return keys.join(QLatin1String(", "));
}

void put(CTaxData_Form &o, const char *key, const QVariant &v)
{
    CField *f = o.findField(QLatin1String(key));
    QVERIFY2(f, key);
    f->setValue(v);
}

double amountOf(const CTaxData_Form &o, const char *key)
{
    const CField *f = o.findField(QLatin1String(key));
    return f ? f->value().toDouble() : qQNaN();
}

QString titleOf(const CTaxData_Form &o)
{
    const QMetaObject *mo = o.metaObject();
    const int i = mo->indexOfClassInfo("title");
    return i < 0 ? QString() : QString::fromUtf8(mo->classInfo(i).value());
}
} // namespace

class TestFormClasses : public QObject
{
    Q_OBJECT
private slots:
    void identity_data() { addAllRows(); }
    void identity();
    void recordRoundTrip_data() { addAllRows(); }
    void recordRoundTrip();
    void calculationIsRepeatable_data() { addAllRows(); }
    void calculationIsRepeatable();
    void damagedRecords_data();
    void damagedRecords();
    void t1ksCopyKeepsItsType();
    void t2125KeepsItsCode();
    void carryForwardKeepsIdentity();
    void sharedCopyKeepsOwnPart();
    void efilePasswordNeverStored_data();
    void efilePasswordNeverStored();
    void goldenRecords_data();
    void goldenRecords();
    void federalBrackets_data();
    void federalBrackets();
    void basicPersonalAmount_data();
    void basicPersonalAmount();
    void t1FederalTax();
    void bankruptDays_data();
    void bankruptDays();
    void instalments_data();
    void instalments();
    void climateActionIncentive();
    void cppContributionLines_data();
    void cppContributionLines();
    void farmingTotals_data();
    void farmingTotals();
    void slipExchangeRate_data();
    void slipExchangeRate();
};

// Each code builds its own class (run-time type checks rely on it), carrying
// its kind, its code and a page title.
void TestFormClasses::identity()
{
    QFETCH(Entry, entry);
    QScopedPointer<CTaxData_Form> o(entry.make());
    QVERIFY(o);
    QCOMPARE(QLatin1String(o->metaObject()->className()), QLatin1String(entry.className));
    QCOMPARE(o->getKind(), entry.kind);
    QCOMPARE(o->getType(), entry.code);
    QVERIFY(!titleOf(*o).isEmpty());
    QVERIFY(o->fieldCount() > 0);
}

void TestFormClasses::recordRoundTrip()
{
    QFETCH(Entry, entry);
    const QStringList fails = checkRoundTrip(entry.make);
    QVERIFY2(fails.isEmpty(), qPrintable(fails.join('\n')));
}

// Calculation steps are pure functions of the fields: running them again on
// a copy of a calculated object changes nothing.
void TestFormClasses::calculationIsRepeatable()
{
    QFETCH(Entry, entry);
    QScopedPointer<CTaxData_Form> a(entry.make());
    QScopedPointer<CTaxData_Form> b(entry.make());
    fillNonDefault(*a, 3);
    runCalculation(*a);
    b->copyFrom(*a);
    runCalculation(*b);
    runCalculation(*b);
    QVERIFY2(!a->differsFrom(*b), qPrintable(differingKeys(*a, *b)));
}

void TestFormClasses::damagedRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("T1") << int(CTaxData_Form::KIND_FORM) << 1;
    QTest::newRow("T2125 commission") << int(CTaxData_Form::KIND_FORM) << 131;
    QTest::newRow("T4 slip") << int(CTaxData_Form::KIND_SLIP) << 1;
    QTest::newRow("T2202 slip") << int(CTaxData_Form::KIND_SLIP) << 25;
}

void TestFormClasses::damagedRecords()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    const auto make = [kind, code] {
        return kind == CTaxData_Form::KIND_FORM ? FormClassTable::makeForm(code) : FormClassTable::makeSlip(code);
    };
    const QStringList fails = checkDamagedInput(make);
    QVERIFY2(fails.isEmpty(), qPrintable(fails.join('\n')));
}

// The prior-year import copies the code-93 summary into the code-165 one;
// the target stays a 165 with every value of the source.
void TestFormClasses::t1ksCopyKeepsItsType()
{
    QScopedPointer<CTaxData_Form> s93(FormClassTable::makeForm(93));
    QScopedPointer<CTaxData_Form> s165(FormClassTable::makeForm(165));
    auto *from = qobject_cast<TaxData_T1KSNew *>(s93.data());
    auto *to = qobject_cast<TaxData_T1KSNew *>(s165.data());
    QVERIFY(from && to);
    QCOMPARE(int(from->m_nType), 93);
    fillNonDefault(*from, 5);
    from->setAutoFilled(true);
    from->password = "pw";
    *to = *from;
    QCOMPARE(int(to->m_nType), 165);
    QCOMPARE(to->getKind(), int(CTaxData_Form::KIND_FORM));
    QVERIFY(!to->differsFrom(*from));
    QCOMPARE(QString(to->password.get()), QStringLiteral("pw"));
    QVERIFY(to->isAutoFilled());

    // resetT1Part keeps the password and the type.
    to->resetT1Part();
    QCOMPARE(int(to->m_nType), 165);
    QCOMPARE(QString(to->password.get()), QStringLiteral("pw"));
    QVERIFY(to->L15000.isDefault());
}

void TestFormClasses::t2125KeepsItsCode()
{
    TaxData_T2125_New business(125), commission(131);
    fillNonDefault(business, 2);
    commission.copyFrom(business);
    QCOMPARE(int(commission.m_nType), 131);
    QVERIFY(!commission.differsFrom(business));
}

// Into a new year without kept data a form keeps who it belongs to and loses
// its amounts; with kept data it keeps both.
void TestFormClasses::carryForwardKeepsIdentity()
{
    TaxData_T1New t1;
    t1.givenName = "Ann";
    t1.sin = "046454286";
    t1.birthDate = QDate(1950, 3, 4);
    t1.L10100 = 50000.0;
    t1.L15000 = 50000.0;
    t1.carryForward(0);
    QCOMPARE(QString(t1.givenName.get()), QStringLiteral("Ann"));
    QCOMPARE(QString(t1.sin.get()), QStringLiteral("046454286"));
    QCOMPARE(t1.birthDate.get(), QDate(1950, 3, 4));
    QCOMPARE(double(t1.L10100), 0.0);

    TaxData_T2125_New statement(125);
    statement.ownerName = "Ann Roy";
    statement.grossIncome = 1000.0;
    statement.carryForward(1);
    QCOMPARE(double(statement.grossIncome), 1000.0);
    statement.carryForward(0);
    QCOMPARE(QString(statement.ownerName.get()), QStringLiteral("Ann Roy"));
    QCOMPARE(double(statement.grossIncome), 0.0);
}

// A rental statement shared with the spouse: the partner copy takes the
// property's figures but keeps its own owner, SIN and share; the property
// address tells two statements apart.
void TestFormClasses::sharedCopyKeepsOwnPart()
{
    QScopedPointer<CTaxData_Form> mineObj(FormClassTable::makeForm(12));
    QScopedPointer<CTaxData_Form> theirsObj(FormClassTable::makeForm(12));
    QVERIFY(mineObj->findField("propertyAddress") && mineObj->findField("percentOwned"));
    mineObj->findField("ownerName")->setText("Ann Roy");
    mineObj->findField("percentOwned")->setValue(60.0);
    mineObj->findField("propertyAddress")->setText("12 Elm St");
    mineObj->findField("grossRents")->setValue(12000.0);
    theirsObj->findField("ownerName")->setText("Bob Roy");
    theirsObj->findField("percentOwned")->setValue(40.0);
    theirsObj->takeSharedData(*mineObj);
    QCOMPARE(theirsObj->findField("grossRents")->value().toDouble(), 12000.0);
    QCOMPARE(theirsObj->findField("propertyAddress")->text(), CString("12 Elm St"));
    QCOMPARE(theirsObj->findField("ownerName")->text(), CString("Bob Roy"));
    QCOMPARE(theirsObj->findField("percentOwned")->value().toDouble(), 40.0);
    CString instance;
    theirsObj->getInstanceText(instance);
    QCOMPARE(instance, CString("12 Elm St"));
}

void TestFormClasses::efilePasswordNeverStored_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("T183") << 96;
    QTest::newRow("T185") << 181;
}

// The e-file password is handed to the form for the filing only: it never
// reaches a record, is not compared, and is not copied into a read object.
void TestFormClasses::efilePasswordNeverStored()
{
    QFETCH(int, code);
    QScopedPointer<CTaxData_Form> o(FormClassTable::makeForm(code));
    CField *pw = o->findField("efilePassword");
    QVERIFY(pw);
    QVERIFY(pw->isTransient());
    QVERIFY(pw->hasFlag(FF_PASSWORD));
    const QString secret = QStringLiteral("Zq7!secret-Pw");
    pw->setText(secret);
    const QByteArray bytes = recordBytes(*o);
    QVERIFY(!bytes.contains(secret.toUtf8()));
    QByteArray utf16;
    {
        QDataStream s(&utf16, QIODevice::WriteOnly);
        s << secret;
    }
    QVERIFY(!bytes.contains(utf16.mid(4)));
    for (const auto &k : recordKeys(bytes))
        QVERIFY(k.first != QLatin1String("efilePassword"));

    QScopedPointer<CTaxData_Form> back(FormClassTable::makeForm(code));
    QCOMPARE(readFrom(*back, bytes), int(CTaxData_Form::SER_OK));
    QVERIFY(back->findField("efilePassword")->text().isEmpty());
    QVERIFY(!back->differsFrom(*o));
}

void TestFormClasses::goldenRecords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("T1") << "TaxData_T1New.rec" << int(CTaxData_Form::KIND_FORM) << 1;
    QTest::newRow("T1-KS") << "TaxData_T1KSNew.rec" << int(CTaxData_Form::KIND_FORM) << 93;
    QTest::newRow("Schedule 3") << "TaxData_Sch3.rec" << int(CTaxData_Form::KIND_FORM) << 4;
    QTest::newRow("T2125 commission") << "TaxData_T2125_New.rec" << int(CTaxData_Form::KIND_FORM) << 131;
    QTest::newRow("T4 slip") << "TaxData_Slip_T4.rec" << int(CTaxData_Form::KIND_SLIP) << 1;
    QTest::newRow("T5 slip") << "TaxData_Slip_T5.rec" << int(CTaxData_Form::KIND_SLIP) << 8;
}

// A renamed or retyped key fails here: the record files were written by
// this program and are checked in.
void TestFormClasses::goldenRecords()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(int, code);
    const auto make = [kind, code] {
        return kind == CTaxData_Form::KIND_FORM ? FormClassTable::makeForm(code) : FormClassTable::makeSlip(code);
    };
    const QStringList fails = checkGolden(make, goldenFill, QStringLiteral(WF_TEST_DATA_DIR "/golden/") + file);
    QVERIFY2(fails.isEmpty(), qPrintable(fails.join('\n')));
}

void TestFormClasses::federalBrackets_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("rate");
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.15;
    QTest::newRow("negative") << -500.0 << 0.0 << 0.15;
    QTest::newRow("first bound") << 55867.0 << 8380.05 << 0.15;
    QTest::newRow("second band") << 100000.0 << 8380.05 + 44133.0 * 0.205 << 0.205;
    QTest::newRow("third band") << 150000.0 << 8380.05 + 55866.0 * 0.205 + 38267.0 * 0.26 << 0.26;
    QTest::newRow("fourth band") << 200000.0
                                 << 8380.05 + 55866.0 * 0.205 + 61472.0 * 0.26 + 26795.0 * 0.29 << 0.29;
    QTest::newRow("top band") << 300000.0
                              << 8380.05 + 55866.0 * 0.205 + 61472.0 * 0.26 + 73547.0 * 0.29 + 53248.0 * 0.33
                              << 0.33;
}

void TestFormClasses::federalBrackets()
{
    QFETCH(double, income);
    QFETCH(double, tax);
    QFETCH(double, rate);
    const STRUCT_TAX_STAIRS_JURISDICTION stairs;
    QVERIFY(qAbs(stairs.taxOn(income) - tax) < 0.005);
    STRUCT_TAX_STAIRS_JURISDICTION::StairStep step;
    QVERIFY(qAbs(stairs.CalcAlgoForSpouseF260S2(income, step) - tax) < 0.005);
    QCOMPARE(step.rate, rate);
}

void TestFormClasses::basicPersonalAmount_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("amount");
    QTest::newRow("low income") << 40000.0 << 15705.0;
    QTest::newRow("at the reduction start") << 173205.0 << 15705.0;
    QTest::newRow("midway") << (173205.0 + 246752.0) / 2 << (15705.0 + 14156.0) / 2;
    QTest::newRow("at the reduction end") << 246752.0 << 14156.0;
    QTest::newRow("above") << 400000.0 << 14156.0;
}

void TestFormClasses::basicPersonalAmount()
{
    QFETCH(double, netIncome);
    QFETCH(double, amount);
    TaxData_T1New t1;
    t1.L23600 = netIncome;
    t1.CalculateField338AndField410_414();
    QVERIFY(qAbs(t1.L30000 - amount) < 0.005);
}

// A resident with 60 000 of employment income: brackets, basic personal
// amount and Canada employment amount; a non-resident of the same income
// pays the surtax instead of provincial tax.
void TestFormClasses::t1FederalTax()
{
    TaxData_T1New t1;
    t1.setMainTaxProvince(9);
    t1.L10100 = 60000.0;
    t1.taxDeducted = 9000.0;
    t1.calculateForm();
    QCOMPARE(double(t1.L15000), 60000.0);
    QCOMPARE(double(t1.L26000), 60000.0);
    const double tax = 8380.05 + (60000.0 - 55867.0) * 0.205;
    QVERIFY(qAbs(t1.L40400 - tax) < 0.005);
    const double credits = (15705.0 + 1433.0) * 0.15;
    QVERIFY(qAbs(t1.L35000 - credits) < 0.005);
    QVERIFY(qAbs(t1.L41700 - (tax - credits)) < 0.005);
    QCOMPARE(double(t1.L42800), 0.0);
    QVERIFY(qAbs(t1.L48400 - (9000.0 - (tax - credits))) < 0.005);
    QCOMPARE(double(t1.L48500), 0.0);

    TaxData_T1New nr;
    nr.setMainTaxProvince(14);
    nr.L10100 = 60000.0;
    nr.calculateForm();
    QCOMPARE(double(nr.L30000), 0.0);
    QVERIFY(qAbs(nr.L42800 - nr.L41700 * 0.48) < 0.005);
    QVERIFY(qAbs(nr.L48500 - nr.L41700 * 1.48) < 0.005);
}

void TestFormClasses::bankruptDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("post");
    QTest::addColumn<int>("days");
    QTest::newRow("not bankrupt") << QDate() << 0 << 366;
    QTest::newRow("bankrupt last year") << QDate(2023, 5, 1) << 0 << 366;
    QTest::newRow("pre-bankruptcy") << QDate(2024, 7, 2) << 0 << 183;
    QTest::newRow("post-bankruptcy") << QDate(2024, 7, 2) << 1 << 183;
    QTest::newRow("first of January, post") << QDate(2024, 1, 1) << 1 << 366;
}

void TestFormClasses::bankruptDays()
{
    QFETCH(QDate, date);
    QFETCH(int, post);
    QFETCH(int, days);
    TaxData_T1New t1;
    t1.bankruptcyDate = date;
    t1.postBankrupt = post;
    QCOMPARE(t1.GetBankruptDaysInTaxYear(), days);
    QCOMPARE(t1.IsBankrupt(), date.isValid() && date.year() == 2024);
}

void TestFormClasses::instalments_data()
{
    QTest::addColumn<double>("payable");
    QTest::addColumn<double>("deducted");
    QTest::addColumn<double>("provincial");
    QTest::addColumn<double>("each");
    QTest::newRow("owing 4000") << 10000.0 << 6000.0 << 0.0 << 1000.0;
    QTest::newRow("owing exactly 3000") << 10000.0 << 7000.0 << 0.0 << 0.0;
    QTest::newRow("provincial part tips it") << 10000.0 << 7000.0 << 400.0 << 850.0;
    QTest::newRow("refund") << 1000.0 << 6000.0 << 0.0 << 0.0;
}

void TestFormClasses::instalments()
{
    QFETCH(double, payable);
    QFETCH(double, deducted);
    QFETCH(double, provincial);
    QFETCH(double, each);
    TaxData_T1New t1;
    t1.L43500 = payable;
    t1.L43700 = deducted;
    TaxData_T1KSNew ks;
    ks.instalment1 = 123.0;
    TaxData_InstalmentCalc calc;
    calc.provInput1 = provincial;
    calc.Calculate(&t1, &ks);
    for (const CFloatField *f : {&ks.instalment1, &ks.instalment2, &ks.instalment3, &ks.instalment4})
        QVERIFY(qAbs(*f - each) < 0.005);
    calc.Calculate(nullptr, &ks);   // nothing to work from: left as it was
    QVERIFY(qAbs(ks.instalment1 - each) < 0.005);
}

void TestFormClasses::climateActionIncentive()
{
    TaxData_Benefit_CAI cai;
    cai.province = 9;
    cai.Calculate01();
    QCOMPARE(double(cai.amount), TaxRules2024::kCaiBaseByProvince[9]);
    cai.withSpouse = 1;
    cai.children = 2;
    cai.rural = 1;
    cai.Calculate01();
    QVERIFY(qAbs(cai.amount - 560.0 * 2.0 * 1.2) < 0.005);
    cai.province = 11;   // no federal fuel charge
    cai.Calculate01();
    QCOMPARE(double(cai.amount), 0.0);
    cai.province = 99;
    cai.Calculate01();
    QCOMPARE(double(cai.amount), 0.0);
}


// Schedule 8 and the RC381 share one contribution calculation; the RC381
// counts QPP paid as well, Schedule 8 only CPP.
void TestFormClasses::cppContributionLines_data()
{
    using namespace TaxRules2024;
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("earnings");
    QTest::addColumn<double>("selfEmp");
    QTest::addColumn<double>("l30800");
    QTest::addColumn<double>("l44800");
    QTest::addColumn<double>("l31000");
    const double full = (50000.0 - kCppBasicExemption) * kCppRate;
    const double half = (50000.0 - kCppBasicExemption * 0.5) * kCppRate;
    const double selfCpp = (10000.0 - kCppBasicExemption) * kCppRate * kCppSelfEmployedFactor;
    // 2000 CPP and 1500 QPP paid in every row.
    QTest::newRow("Sch8 whole year") << 150 << 12 << 50000.0 << 0.0 << 2000.0 << 0.0 << 0.0;
    QTest::newRow("RC381 counts QPP") << 148 << 12 << 50000.0 << 0.0 << qMin(3500.0, full) << 3500.0 - qMin(3500.0, full) << 0.0;
    QTest::newRow("Sch8 no months is the year") << 150 << 0 << 50000.0 << 0.0 << 2000.0 << 0.0 << 0.0;
    QTest::newRow("RC381 half year") << 148 << 6 << 50000.0 << 0.0 << qMin(3500.0, half) << 3500.0 - qMin(3500.0, half) << 0.0;
    QTest::newRow("Sch8 under the exemption") << 150 << 12 << 1000.0 << 0.0 << 0.0 << 2000.0 << 0.0;
    QTest::newRow("Sch8 self-employed only") << 150 << 12 << 0.0 << 10000.0 << 0.0 << 2000.0 << selfCpp / 2.0;
}

void TestFormClasses::cppContributionLines()
{
    QFETCH(int, code);
    QFETCH(int, months);
    QFETCH(double, earnings);
    QFETCH(double, selfEmp);
    QFETCH(double, l30800);
    QFETCH(double, l44800);
    QFETCH(double, l31000);
    QScopedPointer<CTaxData_Form> f(FormClassTable::makeForm(code));
    QVERIFY(f);
    put(*f, "months", months);
    put(*f, "pensionableEarnings", earnings);
    put(*f, "selfEmp1", selfEmp);
    put(*f, "cppAmount", 2000.0);
    if (code == 148)
        put(*f, "qppAmount", 1500.0);
    f->calculateForm();
    QVERIFY(qAbs(amountOf(*f, "L30800") - l30800) < 0.005);
    QVERIFY(qAbs(amountOf(*f, "L44800") - l44800) < 0.005);
    QVERIFY(qAbs(amountOf(*f, "L31000") - l31000) < 0.005);
    QVERIFY(qAbs(amountOf(*f, "L42100") - 2.0 * l31000) < 0.005);
    QVERIFY(qAbs(amountOf(*f, "L22200") - l31000) < 0.005);
}

void TestFormClasses::farmingTotals_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("T1163") << 15;
    QTest::newRow("T2042") << 21;
}

void TestFormClasses::farmingTotals()
{
    QFETCH(int, code);
    QScopedPointer<CTaxData_Form> f(FormClassTable::makeForm(code));
    put(*f, "grossIncome", 12000.0);
    put(*f, "expenses", 15000.5);
    f->calculateForm();
    QCOMPARE(amountOf(*f, "grossTotal"), 12000.0);
    QCOMPARE(amountOf(*f, "netIncome"), -3000.5);
}

void TestFormClasses::slipExchangeRate_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("converted");
    QTest::newRow("T5 no rate") << 8 << "B13" << 0.0 << 100.0;
    QTest::newRow("T5 rate") << 8 << "B13" << 1.35 << 135.0;
    QTest::newRow("T3 rate below the threshold") << 9 << "B21" << 0.005 << 100.0;
    QTest::newRow("T3 rate") << 9 << "B21" << 0.75 << 75.0;
}

void TestFormClasses::slipExchangeRate()
{
    QFETCH(int, code);
    QFETCH(QString, box);
    QFETCH(double, rate);
    QFETCH(double, converted);
    QScopedPointer<CTaxData_Form> f(FormClassTable::makeSlip(code));
    QVERIFY(f);
    put(*f, qPrintable(box), 100.0);
    put(*f, "exchangeRate", rate);
    f->calculate();
    const QByteArray key = "b" + box.mid(1).toLatin1() + "Converted";
    QVERIFY(qAbs(amountOf(*f, key.constData()) - converted) < 0.005);
}

QTEST_GUILESS_MAIN(TestFormClasses)
#include "tst_formclasses.moc"
