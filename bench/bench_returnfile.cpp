// Writing and reading a large coupled return file: each spouse holds its
// mandatory forms plus forms and slips by the argument's count.
#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QBuffer>

#include "BwMessages.h"
#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReturnFile.h"
#include "TaxEnums.h"

namespace {
constexpr unsigned char kEdition = 2;

void fill(IndividualTaxData &p, int forms, int slips)
{
    p.setProvinceCode(PROV_NONRESIDENT);
    p.insertForm(FORM_T1, 0, true, 0, false);
    p.insertForm(FORM_T1KS, 0, true, 0, false);
    p.addMandatoryFormsAndWizards(kEdition);
    // Multiple-instance statements and slips with every field filled.
    const int formTypes[] = {FORM_T776, FORM_T777, FORM_T2042, FORM_T1M};
    for (int i = 0; i < forms; ++i) {
        ReturnEntry *e = p.insertForm(formTypes[i % 4], 0, true, 0, false);
        for (CField *f : e->object->fields())
            if (f->kind() == CField::KindFloat)
                f->setValue(QVariant(1000.0 + i));
    }
    for (int i = 0; i < slips; ++i) {
        ReturnEntry *e = p.insertSlip(SLIP_T4 + i % 5, 0, 0);
        for (CField *f : e->object->fields())
            if (f->kind() == CField::KindFloat)
                f->setValue(QVariant(10.0 + i));
    }
    p.insertNote(1);
}

std::unique_ptr<FamilyTaxData> largeFamily(int forms, int slips)
{
    std::unique_ptr<FamilyTaxData> f(new FamilyTaxData(0));
    fill(*f->self(), forms, slips);
    fill(*f->spouse(), forms, slips);
    f->dependantInfo().AllocData(12);
    return f;
}

QByteArray write(FamilyTaxData &family)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    writeReturnFile(family, kEdition, &buf);
    return bytes;
}

void BM_WriteFamily(benchmark::State &state)
{
    auto family = largeFamily(int(state.range(0)), int(state.range(1)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray out = write(*family);
        bytes += out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(bytes);
}

void BM_ReadFamily(benchmark::State &state)
{
    auto family = largeFamily(int(state.range(0)), int(state.range(1)));
    QByteArray bytes = write(*family);
    for (auto _ : state) {
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        FamilyTaxData back(0);
        const int result = readReturnFile(back, kEdition, &buf);
        if (result != 0)
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
} // namespace

BENCHMARK(BM_WriteFamily)->Args({40, 100})->Args({4, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFamily)->Args({40, 100})->Args({4, 10})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Reading never asks anything here; keep any box off the screen.
    CNonInteractiveMessageHook quiet;
    setMessageHook(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setMessageHook(nullptr);
    return 0;
}
