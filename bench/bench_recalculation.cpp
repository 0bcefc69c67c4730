// Family recalculation of a coupled return: each person with 40 forms and
// 100 slips.  Target: under 1 ms median per recalculation (measured on
// demand, never asserted).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "FormFields.h"
#include "TaxEnums.h"

namespace {
void fillPerson(IndividualTaxData *p, const char *given, const QDate &birth)
{
    p->setProvinceCode(PROV_NONRESIDENT);
    CTaxData_Form *t1 = p->getForm(FORM_T1, 0, true);
    setField(t1, "givenName", QString::fromLatin1(given));
    setField(t1, "familyName", QStringLiteral("Roy"));
    setField(t1, "birthDate", birth);
    setField(t1, "maritalStatus", 0);

    // 40 forms with the T1: statements of every kind and the schedules they feed.
    const int several[][2] = {{FORM_T776, 8}, {FORM_T2125, 8}, {FORM_T2042, 4}, {FORM_T2121, 2},
                              {FORM_T1M, 3}, {FORM_T777, 2}};
    for (const auto &kv : several)
        for (int i = 0; i < kv[1]; ++i) {
            ReturnEntry *e = p->insertForm(kv[0], 0, true, 0, true);
            if (e && e->object) {
                setField(e->object, "grossIncome", 10000.0 + 100 * i);
                setField(e->object, "grossRents", 8000.0 + 100 * i);
                setField(e->object, "expenses", 3000.0);
            }
        }
    for (int code : {FORM_SCH3, FORM_SCH7, FORM_SCH9, FORM_SCH11, FORM_WS_D1, FORM_T2204, FORM_SCH8,
                     FORM_T778, FORM_T1032, FORM_T2209, FORM_T936, FORM_T929})
        p->getForm(code, 0, true);

    // 100 slips.
    const int slips[][2] = {{SLIP_T4, 30}, {SLIP_T4A, 20}, {SLIP_T5, 20}, {SLIP_T3, 10}, {SLIP_T4RSP, 10},
                            {SLIP_T4E, 10}};
    for (const auto &kv : slips)
        for (int i = 0; i < kv[1]; ++i) {
            ReturnEntry *e = p->insertSlip(kv[0], 0, 0);
            if (!e || !e->object)
                continue;
            setField(e->object, "province", 9);
            setField(e->object, "B14", 2000.0 + i);
            setField(e->object, "B16", 100.0);
            setField(e->object, "B18", 30.0);
            setField(e->object, "B13", 50.0);
            setField(e->object, "B26", 2000.0 + i);
        }
}

void BM_RecalculateCoupledReturn(benchmark::State &state)
{
    FamilyTaxData family(0);
    fillPerson(family.self(), "Ann", QDate(1960, 4, 1));
    fillPerson(family.spouse(), "Bob", QDate(1962, 9, 1));
    family.recalculateFamily(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(family.recalculateFamily(-1, nullptr));
}
BENCHMARK(BM_RecalculateCoupledReturn)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
