// Writing and reading a large coupled return file: each spouse holds its
// mandatory forms plus forms and slips by the argument's count.  The file
// read from disk is measured beside a raw read of the same bytes, and the
// ratios are printed at the end, for each size and per megabyte (targets:
// reading within 45 times the raw read, writing within 20 times).
//
// Then the memory of accepted files against their size: the bench family,
// tables at the row limit in the shapes that cost most per byte, and files
// of minimal records of every slip and multiple-instance form type (a record
// of a few dozen bytes whose object costs kilobytes).  Held: the heap the
// family keeps after the read; peak: the growth of the resident set during
// the read.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <algorithm>
#include <cstdio>
#include <malloc.h>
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
#include "DamagedReturnFiles.h"
#include "FormPredicates.h"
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
// Bytes the heap holds now.
qint64 heapHeld()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
}

// A line of /proc/self/status in kilobytes.
qint64 statusKb(const char *name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

struct Memory
{
    int result = -99;
    qint64 held = 0;
    qint64 peak = 0;
};

// Reads bytes into a new family and measures it before the family goes.
Memory measureRead(QByteArray bytes)
{
    Memory m;
    malloc_trim(0);
    const qint64 heldBefore = heapHeld();
    const qint64 rssBefore = statusKb("VmRSS:");
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5"); // the peak starts again from the current size
    reset.close();
    {
        FamilyTaxData family(0);
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        m.result = readReturnFile(family, kEdition, &buf);
        m.held = heapHeld() - heldBefore;
    }
    m.peak = (statusKb("VmHWM:") - rssBefore) * 1024;
    return m;
}

void printMemory(const char *name, const QByteArray &bytes, double *worst = nullptr)
{
    const Memory m = measureRead(bytes);
    const double mb = 1024.0 * 1024.0;
    std::printf("  %-52s %9.3f MB  result %3d  held %8.1f MB = %6.1f x  peak %8.1f MB = %6.1f x\n", name,
                bytes.size() / mb, m.result, m.held / mb, double(m.held) / bytes.size(), m.peak / mb,
                double(m.peak) / bytes.size());
    if (worst && m.result == 0)
        *worst = std::max(*worst, double(std::max(m.held, m.peak)) / bytes.size());
}

// A file whose self holds count minimal records of one multiple-instance
// form type: 32 bytes each.
QByteArray fileOfMinimalForms(int type, int count)
{
    fixture::Block self;
    for (int i = 0; i < count; ++i)
        self.forms << fixture::Record{type, 120 + i, 0, fixture::objectRecord(type, 0)};
    self.nextId = 120 + count;
    return fixture::file(self);
}

void printMemoryRatios()
{
    std::printf("\nMemory of accepted files (held after the read, peak during it, both against the file):\n");
    double worst = 0.0;
    printMemory("bench family, 40 forms / 100 slips per spouse", write(*largeFamily(40, 100)), &worst);
    using fixture::tableValue;
    const quint32 limit = quint32(CTableField::kMaxRows);
    const QByteArray zeros(int(40 * limit), '\0');
    const quint8 kInt = CField::KindInt, kFloat = CField::KindFloat, kString = CField::KindString;
    printMemory("Schedule 3 at the row limit, own columns",
                fixture::fileWithEquityTable(tableValue(fixture::equityColumns(), limit, zeros.left(int(40 * limit)))),
                &worst);
    printMemory(
        "Schedule 3 at the row limit, one int column",
        fixture::fileWithEquityTable(tableValue({{QStringLiteral("afr"), kInt}}, limit, zeros.left(int(4 * limit)))),
        &worst);
    printMemory("Schedule 3 at the row limit, one empty-text column",
                fixture::fileWithEquityTable(
                    tableValue({{QStringLiteral("description"), kString}}, limit, zeros.left(int(4 * limit)))),
                &worst);
    printMemory(
        "Schedule 3 at the row limit, one unknown int column",
        fixture::fileWithEquityTable(tableValue({{QStringLiteral("x"), kInt}}, limit, zeros.left(int(4 * limit)))),
        &worst);
    printMemory("T1 dependant table at the row limit, one float column",
                fixture::file(fixture::selfWith(
                    {{FORM_T1, 120, 0,
                      fixture::recordWithValue(
                          FORM_T1, QStringLiteral("depMedical"), quint8(CField::KindTable),
                          tableValue({{QStringLiteral("med1"), kFloat}}, limit, zeros.left(int(8 * limit))))}})),
                &worst);
    // Minimal records: the costliest object per record byte of each kind.
    constexpr int kRecords = 2000;
    double worstSlip = 0.0, worstForm = 0.0;
    int worstSlipType = 0, worstFormType = 0;
    for (int type = 1; type <= SLIP_CODE_LAST; ++type) {
        const QByteArray bytes = fixture::fileOfMinimalSlips(type, kRecords);
        const Memory m = measureRead(bytes);
        const double ratio = double(std::max(m.held, m.peak)) / bytes.size();
        if (m.result == 0 && ratio > worstSlip) {
            worstSlip = ratio;
            worstSlipType = type;
        }
    }
    for (int type = 1; type <= FORM_CODE_LAST; ++type) {
        if (!IsMultipleForm(type) || IsFormExpired(type, 0))
            continue;
        const QByteArray bytes = fileOfMinimalForms(type, kRecords);
        const Memory m = measureRead(bytes);
        const double ratio = double(std::max(m.held, m.peak)) / bytes.size();
        if (m.result == 0 && ratio > worstForm) {
            worstForm = ratio;
            worstFormType = type;
        }
    }
    const QByteArray slipName = QByteArray::number(kRecords) + " minimal " + getSlipName(worstSlipType) + " slips";
    const QByteArray formName = QByteArray::number(kRecords) + " minimal " + getFormShortName(worstFormType) + " forms";
    printMemory(slipName.constData(), fixture::fileOfMinimalSlips(worstSlipType, kRecords), &worst);
    printMemory(formName.constData(), fileOfMinimalForms(worstFormType, kRecords), &worst);
    std::printf("  worst ratio of an accepted file: %.1f x its size\n", worst);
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
    printMemoryRatios();
    return 0;
}
