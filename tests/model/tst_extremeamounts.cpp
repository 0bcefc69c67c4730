// The generated families of the benchmarks, with every input amount of every
// form and slip at the largest amount a box takes (either sign): no step of
// the recalculation may leave a field or a table cell that is no finite
// number.
#include <QtTest>
#include <cmath>

#include "../../bench/BenchFamily.h"
#include "AmountInput.h"
#include "CTableField.h"
#include "FormPredicates.h"
#include "PersonTestAccess.h"
#include "TaxData_T1New.h"

namespace {

// What a fill puts in the n-th input amount of an object.
enum class Sign { Plus, Minus, Alternating };

double extreme(Sign sign, int n)
{
    switch (sign) {
    case Sign::Plus: return kLargestTypedAmount;
    case Sign::Minus: return -kLargestTypedAmount;
    case Sign::Alternating: return n % 2 ? -kLargestTypedAmount : kLargestTypedAmount;
    }
    return 0.0;
}

// Every input amount and every input table's amount cells (one row more).
void fillExtreme(CTaxData_Form *object, Sign sign)
{
    int n = 0;
    for (CField *f : object->fields()) {
        if (f->isCalculated())
            continue;
        if (f->kind() == CField::KindFloat) {
            f->setValue(QVariant(extreme(sign, n++)));
        } else if (f->kind() == CField::KindTable) {
            auto *t = static_cast<CTableField *>(f);
            const int r = t->appendRow();
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->columnKind(c) == CField::KindFloat)
                    t->setCell(r, c, extreme(sign, n++));
        }
    }
}

// The keys of the fields and cells of an object that are no finite number.
QStringList nonFinite(const CTaxData_Form *object)
{
    QStringList out;
    for (CField *f : object->fields()) {
        if (f->kind() == CField::KindFloat && !std::isfinite(f->value().toDouble()))
            out << QString(f->key());
        if (f->kind() != CField::KindTable)
            continue;
        const auto *t = static_cast<const CTableField *>(f);
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->columnKind(c) == CField::KindFloat && !std::isfinite(t->num(r, c)))
                    out << QStringLiteral("%1[%2].%3").arg(QString(f->key())).arg(r).arg(QString(t->columnKey(c)));
    }
    return out;
}

void fillPerson(IndividualTaxData &p, Sign sign)
{
    // Every form a person may add, once, besides the family's own.
    for (int code = 1; code <= FORM_CODE_LAST; ++code)
        if (!IsFormExpired(code) && !p.getForm(code, 0, false))
            p.insertForm(code, 0, true, 0, false);
    // And a slip of every kind that has one.
    for (int code = SLIP_CODE_FIRST; code <= SLIP_CODE_LAST; ++code)
        p.insertSlip(code, 0, 0);
    for (ReturnEntry *e : p.forms())
        if (e->object)
            fillExtreme(e->object, sign);
    for (ReturnEntry *e : p.slips())
        if (e->object)
            fillExtreme(e->object, sign);
}

} // namespace

class TestExtremeAmounts : public QObject
{
    Q_OBJECT
private slots:
    void noFieldIsLeftNonFinite_data()
    {
        QTest::addColumn<int>("sign");
        QTest::newRow("largest") << int(Sign::Plus);
        QTest::newRow("largest negative") << int(Sign::Minus);
        QTest::newRow("alternating") << int(Sign::Alternating);
    }
    void noFieldIsLeftNonFinite()
    {
        QFETCH(int, sign);
        BenchFamily::Fill how;
        how.inputsOnly = true;
        std::unique_ptr<FamilyTaxData> family = BenchFamily::coupledFamily(8, 10, how);
        for (IndividualTaxData *p : {family->self(), family->spouse()})
            fillPerson(*p, Sign(sign));
        family->recalculateFamily(nullptr);
        // The recalculation ran: the income is as large as its slips make it.
        for (IndividualTaxData *p : {family->self(), family->spouse()})
            QVERIFY(std::fabs(p->t1Form()->L15000.get()) >= kLargestTypedAmount);

        QStringList found;
        for (IndividualTaxData *p : {family->self(), family->spouse()}) {
            const QString who = p == family->self() ? QStringLiteral("self") : QStringLiteral("spouse");
            const auto check = [&](const CTaxData_Form *object, const char *kind, int type) {
                for (const QString &key : nonFinite(object))
                    found << QStringLiteral("%1 %2 %3: %4").arg(who, QLatin1String(kind)).arg(type).arg(key);
            };
            for (const ReturnEntry *e : p->forms())
                if (e->object)
                    check(e->object, "form", e->type);
            for (const ReturnEntry *e : p->slips())
                if (e->object)
                    check(e->object, "slip", e->type);
            for (const auto *e : PersonTestAccess::wizards(*p))
                if (e->object)
                    check(e->object, "wizard", e->type);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestExtremeAmounts)
#include "tst_extremeamounts.moc"
