#pragma once
// What every benchmark program shares: the median of hand-timed runs (for the
// ratios printed beside the Google Benchmark table) and running the
// registered benchmarks with boxes kept off the screen.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>
#include <QElapsedTimer>

#include "BwMessageHook.h"

// Median of runs of work; nsPerUnit 1e6 gives milliseconds, 1e3 microseconds.
template <class F> double medianTime(int runs, double nsPerUnit, F &&work)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        t.push_back(double(timer.nsecsElapsed()) / nsPerUnit);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

template <class F> double medianMillis(int runs, F &&work)
{
    return medianTime(runs, 1e6, work);
}

template <class F> double medianMicros(int runs, F &&work)
{
    return medianTime(runs, 1e3, work);
}

// Runs the registered benchmarks under the non-interactive message hook.
inline void runQuietBenchmarks(int &argc, char **argv)
{
    static CNonInteractiveMessageHook quiet;
    setMessageHook(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setMessageHook(nullptr);
}
