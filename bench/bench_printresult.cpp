// The batch summary over 1,000 return files (new single returns with a few
// slips, one in five coupled) beside `cat` of the same files.  Each is
// repeated after a warm-up; the medians and their ratio are printed at the
// end (target: the batch run within 3 times `cat`).
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "BatchSummary.h"
#include "BenchFamily.h"
#include "BwMessages.h"
#include "FamilyTaxData.h"
#include "ReturnFile.h"

namespace {
using BenchFamily::kEdition;
constexpr int kFiles = 1000;

struct ReturnFolder
{
    QTemporaryDir dir;
    QString folder;   // with its trailing separator, as the batch run wants it
    QString list;
    QStringList paths;

    ReturnFolder()
    {
        folder = dir.path() + QLatin1Char('/');
        BenchFamily::Fill how;
        how.slipKinds = 3;
        QByteArray lines;
        for (int i = 0; i < kFiles; ++i) {
            std::unique_ptr<FamilyTaxData> f;
            if (i % 5 == 4) {
                f = BenchFamily::coupledFamily(0, 3, how);
            } else {
                f.reset(new FamilyTaxData(0));
                BenchFamily::fillPerson(*f->self(), 0, 3, how);
            }
            const QString name = QStringLiteral("r%1.r24").arg(i, 4, 10, QLatin1Char('0'));
            saveReturnFile(*f, kEdition, folder + name);
            f->clear();
            paths << folder + name;
            lines += name.toUtf8() + '\n';
        }
        list = dir.filePath(QStringLiteral("list.txt"));
        QFile out(list);
        out.open(QIODevice::WriteOnly);
        out.write(lines);
    }
};

ReturnFolder &returns()
{
    static ReturnFolder r;
    return r;
}

void runBatch()
{
    writeTaxResultFile(returns().folder, returns().list);
}

void runCat()
{
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    cat.start(QStringLiteral("cat"), returns().paths);
    cat.waitForFinished(-1);
}

void BM_PrintResult(benchmark::State &state)
{
    for (auto _ : state)
        runBatch();
}

void BM_Cat(benchmark::State &state)
{
    for (auto _ : state)
        runCat();
}

template <class F>
double medianMillis(int runs, F &&work)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        t.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void printRatio()
{
    // Warm the page cache and the allocator first.
    runCat();
    runBatch();
    constexpr int kRuns = 7;
    const double cat = medianMillis(kRuns, runCat);
    const double batch = medianMillis(kRuns, runBatch);
    std::printf("\n%d return files:\n"
                "  cat          %9.1f ms\n"
                "  printresult  %9.1f ms  = %5.2f x cat (target <= 3)\n",
                kFiles, cat, batch, batch / cat);
}
} // namespace

BENCHMARK(BM_Cat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintResult)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The batch run's own mode: every box goes to stderr, none waits.
    CNonInteractiveMessageHook quiet;
    setMessageHook(&quiet);
    // taxresult.txt goes to the working folder: keep it out of the caller's.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    returns();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio();
    setMessageHook(nullptr);
    return 0;
}
