// The return-file search's walk over a tree of 100,000 files (1,000 folders
// of 100 files, 2 % of them .r24) against `find <tree> -type f -name '*.r24'`
// on the same warm tree.  The ratio is printed at the end (target: the walk
// within 1.5 times find).
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <algorithm>
#include <cstdio>
#include <vector>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "ThreadFindFiles.h"

namespace {
constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 100;
constexpr int kReturnEvery = 50; // 2 %
constexpr int kExpected = kFolders * kFilesPerFolder / kReturnEvery;

struct Tree
{
    QTemporaryDir dir;
    Tree()
    {
        for (int d = 0; d < kFolders; ++d) {
            const QString folder = dir.filePath(QStringLiteral("f%1").arg(d, 4, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                const char *ext = i % kReturnEvery == 0 ? "r24" : "txt";
                QFile f(QStringLiteral("%1/file%2.%3").arg(folder).arg(i).arg(QLatin1String(ext)));
                f.open(QIODevice::WriteOnly);
            }
        }
    }
};

Tree &tree()
{
    static Tree t;
    return t;
}

// One walk; the number of files found.
int walk(const QString &root)
{
    QStandardItemModel model;
    QString status;
    ThreadFindFiles worker(nullptr, &model, &status);
    worker.setSearch({root}, {QStringLiteral("r24")});
    worker.start();
    worker.wait();
    // The rows arrive as queued events.
    QCoreApplication::sendPostedEvents(&model);
    return model.rowCount();
}

int findCommand(const QString &root)
{
    QProcess p;
    p.start(QStringLiteral("find"),
            {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-name"), QStringLiteral("*.r24")});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().count('\n');
}

void BM_SearchWalk(benchmark::State &state)
{
    const QString root = tree().dir.path();
    for (auto _ : state)
        if (walk(root) != kExpected)
            state.SkipWithError("wrong count");
}

void BM_FindCommand(benchmark::State &state)
{
    const QString root = tree().dir.path();
    for (auto _ : state)
        if (findCommand(root) != kExpected)
            state.SkipWithError("wrong count");
}

void printRatio()
{
    const QString root = tree().dir.path();
    constexpr int kRuns = 11;
    walk(root); // warm
    findCommand(root);
    const double ours = medianMillis(kRuns, [&] { walk(root); });
    const double find = medianMillis(kRuns, [&] { findCommand(root); });
    std::printf("\n%d files in %d folders, %d returns:\n"
                "  find    %8.1f ms\n"
                "  walk    %8.1f ms  = %5.2f x find (target <= 1.5)\n",
                kFolders * kFilesPerFolder, kFolders, kExpected, find, ours, ours / find);
}
} // namespace

BENCHMARK(BM_SearchWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCommand)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatio();
    return 0;
}
