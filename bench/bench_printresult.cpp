// The batch summary over 1,000 return files (a mix of single and coupled
// returns with a few forms and slips) beside `cat` of the same files.  Both
// are started as processes the same way (temporary HOME and XDG folders,
// offscreen platform), warmed up, and timed as the median of nine runs; the
// ratio is printed with its target (the batch run within 5 times `cat`),
// with the start-up on its own and the in-process run split into reading
// and recalculation.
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
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "BatchSummary.h"
#include "BenchFamily.h"
#include "BwMessages.h"
#include "FamilyTaxData.h"
#include "ReturnFile.h"

#ifndef WF_PROGRAM_PATH
#error "WF_PROGRAM_PATH names the program the benchmark starts"
#endif

namespace {
using BenchFamily::kEdition;
constexpr int kFiles = 1000;
constexpr int kRuns = 9;

struct ReturnFolder
{
    QTemporaryDir dir;
    QString folder; // with its trailing separator, as the batch run wants it
    QString list;
    QString emptyList;
    QStringList paths;
    qint64 bytes = 0;
    int coupled = 0;

    ReturnFolder()
    {
        folder = dir.path() + QLatin1Char('/');
        QByteArray lines;
        for (int i = 0; i < kFiles; ++i) {
            // Mostly single returns of a few slips, some with rental or
            // other statements; one in five coupled and larger.
            BenchFamily::Fill how;
            how.slipKinds = 3 + i % 3;
            how.withNote = i % 3 == 0;
            std::unique_ptr<FamilyTaxData> f;
            if (i % 5 == 4) {
                f = BenchFamily::coupledFamily(i % 4, 3 + i % 6, how);
                ++coupled;
            } else {
                f.reset(new FamilyTaxData(0));
                BenchFamily::fillPerson(*f->self(), i % 7 == 0 ? 2 : 0, 1 + i % 5, how);
            }
            const QString name = QStringLiteral("r%1.r24").arg(i, 4, 10, QLatin1Char('0'));
            saveReturnFile(*f, kEdition, folder + name);
            f->clear();
            paths << folder + name;
            bytes += QFileInfo(folder + name).size();
            lines += name.toUtf8() + '\n';
        }
        list = dir.filePath(QStringLiteral("list.txt"));
        QFile out(list);
        out.open(QIODevice::WriteOnly);
        out.write(lines);
        emptyList = dir.filePath(QStringLiteral("empty.txt"));
        QFile empty(emptyList);
        empty.open(QIODevice::WriteOnly);
    }
};

ReturnFolder &returns()
{
    static ReturnFolder r;
    return r;
}

// What a child process gets: its own HOME and XDG folders, no screen, the
// caller's PATH; output to /dev/null.
struct Child
{
    QTemporaryDir home;
    std::vector<QByteArray> env;
    Child()
    {
        const QString h = home.path();
        for (const char *sub : {"config", "data", "cache", "runtime"})
            QDir(h).mkpath(QLatin1String(sub));
        QFile::setPermissions(h + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env = {"HOME=" + QFile::encodeName(h),
               "XDG_CONFIG_HOME=" + QFile::encodeName(h + QStringLiteral("/config")),
               "XDG_DATA_HOME=" + QFile::encodeName(h + QStringLiteral("/data")),
               "XDG_CACHE_HOME=" + QFile::encodeName(h + QStringLiteral("/cache")),
               "XDG_RUNTIME_DIR=" + QFile::encodeName(h + QStringLiteral("/runtime")),
               "QT_QPA_PLATFORM=offscreen",
               "PATH=" + qgetenv("PATH")};
    }

    // Starts argv and waits for it; false when it could not start or failed.
    bool run(const std::vector<QByteArray> &args) const
    {
        std::vector<char *> argv;
        for (const QByteArray &a : args)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (const QByteArray &e : env)
            envp.push_back(const_cast<char *>(e.constData()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = -1;
        const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        if (started)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

Child &child()
{
    static Child c;
    return c;
}

const std::vector<QByteArray> &catArgs()
{
    static const std::vector<QByteArray> args = [] {
        std::vector<QByteArray> a{QByteArray("cat")};
        for (const QString &p : returns().paths)
            a.push_back(QFile::encodeName(p));
        return a;
    }();
    return args;
}

std::vector<QByteArray> programArgs(const QString &list)
{
    return {QByteArray(WF_PROGRAM_PATH), QByteArray("printresult"), QFile::encodeName(returns().folder),
            QFile::encodeName(list)};
}

void runCat()
{
    child().run(catArgs());
}

void runProgram()
{
    static const std::vector<QByteArray> args = programArgs(returns().list);
    child().run(args);
}

// The program with an empty list: start-up and exit alone.
void runProgramEmpty()
{
    static const std::vector<QByteArray> args = programArgs(returns().emptyList);
    child().run(args);
}

void runInProcess()
{
    writeTaxResultFile(returns().folder, returns().list);
}

int statusLines()
{
    // A run that read nothing would be fast for the wrong reason.
    QFile result(QStringLiteral("taxresult.txt"));
    result.open(QIODevice::ReadOnly);
    return int(result.readAll().count("[Total Income]="));
}

void BM_CatProcess(benchmark::State &state)
{
    for (auto _ : state)
        runCat();
}

void BM_PrintResultProcess(benchmark::State &state)
{
    for (auto _ : state)
        runProgram();
}

void BM_PrintResultInProcess(benchmark::State &state)
{
    for (auto _ : state)
        runInProcess();
}

void printRatio()
{
    // Warm the page cache, the program's files and the allocator first.
    runCat();
    runProgramEmpty();
    QFile::remove(QStringLiteral("taxresult.txt"));
    const bool started = child().run(programArgs(returns().list));
    const int processLines = statusLines();
    runInProcess();

    const double cat = medianMillis(kRuns, runCat);
    const double program = medianMillis(kRuns, runProgram);
    const double startup = medianMillis(kRuns, runProgramEmpty);
    const double inProcess = medianMillis(kRuns, runInProcess);
    const int inProcessLines = statusLines();
    // The parts of one more in-process run.
    BatchSummaryTimes parts;
    setBatchSummaryTimes(&parts);
    QElapsedTimer timer;
    timer.start();
    runInProcess();
    const double partsTotal = double(timer.nsecsElapsed()) / 1e6;
    setBatchSummaryTimes(nullptr);
    const double read = double(parts.readNs) / 1e6;
    const double recalc = double(parts.recalcNs) / 1e6;

    std::printf("\n%d return files (%d coupled, %.1f MB), status lines: %d by the program%s, %d in process\n"
                "  cat (process)          %9.1f ms\n"
                "  printresult (process)  %9.1f ms  = %5.2f x cat (target <= 5)\n"
                "    start-up alone       %9.1f ms  (empty list)\n"
                "  printresult in process %9.1f ms  = %5.2f x cat\n"
                "    read                 %9.1f ms\n"
                "    recalculation        %9.1f ms\n"
                "    the rest             %9.1f ms  (tear-down, output; one run of %.1f ms)\n",
                kFiles, returns().coupled, double(returns().bytes) / (1024.0 * 1024.0), processLines,
                started ? "" : " (the program FAILED)", inProcessLines, cat, program, program / cat, startup, inProcess,
                inProcess / cat, read, recalc, partsTotal - read - recalc, partsTotal);
}
} // namespace

BENCHMARK(BM_CatProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintResultProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintResultInProcess)->Unit(benchmark::kMillisecond);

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
