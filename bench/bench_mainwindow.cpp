// The main window: the time from starting the program to its first shown
// window (target under 500 ms), and the resident memory with two large
// coupled returns open in it (target under 120 MB).  The start is measured
// on a child process running the whole program in a fresh home folder; it
// prints when its event loop first runs, with the window shown, and quits.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "BenchFamily.h"
#include "BwMessages.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "ReturnFile.h"
#include "TabWndApp.h"

namespace {

int runAsProgram(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;
    argv[argc] = nullptr;
    static CNonInteractiveMessageHook quiet;
    setMessageHook(&quiet);
    // No network during a measurement.
    MainWindow::setVersionCheckEnabled(false);
    QTimer::singleShot(0, [] {
        QWidget *w = TabWndApp::instance() ? TabWndApp::instance()->mainWindow() : nullptr;
        std::printf("SHOWN %d\n", w && w->isVisible() ? 1 : 0);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return wrenfoldMain(argc, argv);
}

void BM_StartToFirstShownWindow(benchmark::State &state)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Seconds to the first shown window, or a negative figure.
    auto start = [&]() {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {"--as-program"});
        QByteArray out;
        while (!out.contains("SHOWN") && p.waitForReadyRead(10000))
            out += p.readAllStandardOutput();
        const double seconds = t.nsecsElapsed() / 1e9;
        p.waitForFinished(10000);
        return out.contains("SHOWN 1") ? seconds : -1.0;
    };
    // The first start of a fresh home creates the database: not what a user
    // waits for every day, so it runs before the measured ones.
    if (start() < 0) {
        state.SkipWithError("the program did not show its window");
        return;
    }
    for (auto _ : state) {
        const double seconds = start();
        if (seconds < 0) {
            state.SkipWithError("the program did not show its window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstShownWindow)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

long residentKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void BM_ResidentWithTwoLargeCoupledReturns(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("large.r24");
    {
        auto family = BenchFamily::coupledFamily(int(state.range(0)), int(state.range(1)), BenchFamily::Fill());
        if (saveReturnFile(*family, BenchFamily::kEdition, file) != 0) {
            state.SkipWithError("could not write the large return");
            return;
        }
        family->clear();
    }
    MainWindow::setVersionCheckEnabled(false);
    long kb = 0;
    for (auto _ : state) {
        auto *w = new MainWindow(TabWndApp::instance());
        w->resize(1270, 673);
        w->show();
        w->openReturnFile(file);
        w->openReturnFile(file);
        QCoreApplication::processEvents();
        kb = residentKb();
        if (w->openReturns() != 2)
            state.SkipWithError("the returns did not open");
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["resident_MB"] = double(kb) / 1024.0;
    std::printf("resident memory with two large coupled returns open: %.1f MB (target < 120 MB)\n", kb / 1024.0);
}
BENCHMARK(BM_ResidentWithTwoLargeCoupledReturns)->Args({40, 100})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--as-program") == 0)
        return runAsProgram(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp::create(argc, argv);
    runQuietBenchmarks(argc, argv);
    return 0;
}
