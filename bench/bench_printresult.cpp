// The batch summary over 1,000 return files (new single returns with a few
// slips, one in five coupled) beside `cat` of the same files.  Each is
// repeated after a warm-up; the medians and their ratio are printed at the
// end (target: the batch run within 3 times `cat`).
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    QString folder; // with its trailing separator, as the batch run wants it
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

// cat itself, started directly: no shell, no event loop between.
void runCat()
{
    static const std::vector<QByteArray> args = [] {
        std::vector<QByteArray> a{QByteArray("cat")};
        for (const QString &p : returns().paths)
            a.push_back(QFile::encodeName(p));
        return a;
    }();
    std::vector<char *> argv;
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "cat", &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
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

void printRatio()
{
    // Warm the page cache and the allocator first.
    runCat();
    runBatch();
    constexpr int kRuns = 7;
    const double cat = medianMillis(kRuns, runCat);
    const double batch = medianMillis(kRuns, runBatch);
    // A run that read nothing would be fast for the wrong reason.
    QFile result(QStringLiteral("taxresult.txt"));
    result.open(QIODevice::ReadOnly);
    const int summaries = result.readAll().count("[Total Income]=");
    std::printf("\n%d return files, %d status lines:\n"
                "  cat          %9.1f ms\n"
                "  printresult  %9.1f ms  = %5.2f x cat (target <= 3)\n",
                kFiles, summaries, cat, batch, batch / cat);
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
