// Writing and reading a large coupled return file: each spouse holds its
// mandatory forms plus forms and slips by the argument's count.  The file
// read from disk is measured beside a raw read of the same bytes, and the
// ratios are printed at the end, for each size and per megabyte (targets:
// reading within 45 times the raw read, writing within 20 times).
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BwMessages.h"
#include "CTaxData_Form.h"
#include "BenchFamily.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReturnFile.h"
#include "TaxEnums.h"

namespace {
using BenchFamily::kEdition;

std::unique_ptr<FamilyTaxData> largeFamily(int forms, int slips)
{
    return BenchFamily::coupledFamily(forms, slips, BenchFamily::Fill());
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

// The same file on disk: the program's open against the bytes alone.
struct DiskFile
{
    QTemporaryDir dir;
    QString path;
    qint64 size = 0;
    explicit DiskFile(int forms, int slips)
    {
        auto family = largeFamily(forms, slips);
        path = dir.filePath(QStringLiteral("bench.r24"));
        saveReturnFile(*family, kEdition, path);
        size = QFileInfo(path).size();
    }
};

qint64 rawRead(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray all = f.readAll();
    benchmark::DoNotOptimize(all.constData());
    return all.size();
}

void BM_RawReadFromDisk(benchmark::State &state)
{
    DiskFile file(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        rawRead(file.path);
    state.SetBytesProcessed(state.iterations() * file.size);
}

void BM_OpenFromDisk(benchmark::State &state)
{
    DiskFile file(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        int result = -99;
        std::unique_ptr<FamilyTaxData> f(openReturnFile(file.path, result, false));
        if (result != 0)
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

// Read and write times beside the raw read of the same file, in one run.
void printRatios(int forms, int slips)
{
    DiskFile file(forms, slips);
    auto family = largeFamily(forms, slips);
    constexpr int kRuns = 51;
    // Warm the page cache and the allocator first.
    for (int i = 0; i < 5; ++i)
        rawRead(file.path);
    const double raw = medianMicros(kRuns, [&] { rawRead(file.path); });
    const double read = medianMicros(kRuns, [&] {
        int result = -99;
        std::unique_ptr<FamilyTaxData> f(openReturnFile(file.path, result, false));
    });
    const double written = medianMicros(kRuns, [&] {
        const QByteArray out = write(*family);
        benchmark::DoNotOptimize(out.constData());
    });
    // Per megabyte as well: a raw read of a small file is a few noisy
    // microseconds, the trend shows better against the size.
    const double mb = double(file.size) / (1024.0 * 1024.0);
    std::printf("\n%d forms / %d slips per spouse, %lld bytes (%.3f MB):\n"
                "  raw read     %9.1f us  %9.1f us/MB\n"
                "  read (open)  %9.1f us  %9.1f us/MB  = %6.1f x raw (target <= 45)\n"
                "  write        %9.1f us  %9.1f us/MB  = %6.1f x raw (target <= 20)\n",
                forms, slips, static_cast<long long>(file.size), mb, raw, raw / mb, read, read / mb, read / raw,
                written, written / mb, written / raw);
}
} // namespace

BENCHMARK(BM_WriteFamily)->Args({40, 100})->Args({4, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFamily)->Args({40, 100})->Args({4, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadFromDisk)->Args({40, 100})->Args({4, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFromDisk)->Args({40, 100})->Args({4, 10})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runQuietBenchmarks(argc, argv);
    printRatios(40, 100);
    printRatios(4, 10);
    return 0;
}
