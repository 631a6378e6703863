// Shared by the benchmarks: a memcpy of a canvas-sized buffer, the yardstick
// every figure is reported against ("x_memcpy" counter), and a headless Qt.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

inline void memcpyCanvas(benchmark::State& state, int w = 1500, int h = 900) {
    std::vector<unsigned char> a(size_t(w) * h * 4, 1), b(size_t(w) * h * 4);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.size()));
}

// Every benchmark program reports the yardstick itself too.
inline void BM_Memcpy(benchmark::State& state) {
    memcpyCanvas(state);
}
BENCHMARK(BM_Memcpy);

// Seconds for one memcpy of a 1500 x 900 RGB32 canvas: the best of many runs.
inline double memcpyBaselineSeconds() {
    static const double best = [] {
        std::vector<unsigned char> a(size_t(1500) * 900 * 4, 1), b(a.size());
        double t = 1e9;
        for (int i = 0; i < 200; ++i) {
            const auto s = std::chrono::steady_clock::now();
            std::memcpy(b.data(), a.data(), a.size());
            benchmark::DoNotOptimize(b.data());
            benchmark::ClobberMemory();
            t = std::min(
                t, std::chrono::duration<double>(std::chrono::steady_clock::now() - s).count());
        }
        return t;
    }();
    return best;
}

// Times fn() as one manual iteration and returns the mean time of one call.
// untimed() runs after each call, outside the time (to finish what fn started,
// such as a stroke's release).
template <typename Fn, typename After>
double timeManually(benchmark::State& state, Fn&& fn, After&& untimed) {
    double total = 0;
    for (auto _ : state) {
        const auto s = std::chrono::steady_clock::now();
        fn();
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - s).count();
        state.SetIterationTime(t);
        total += t;
        untimed();
    }
    return state.iterations() > 0 ? total / double(state.iterations()) : 0.0;
}

// The counter "x_memcpy" is the mean time of one call divided by one canvas memcpy.
template <typename Fn, typename After>
void timeAgainstMemcpy(benchmark::State& state, Fn&& fn, After&& untimed) {
    const double mean = timeManually(state, std::forward<Fn>(fn), std::forward<After>(untimed));
    if (state.iterations() > 0) state.counters["x_memcpy"] = mean / memcpyBaselineSeconds();
}

template <typename Fn> void timeAgainstMemcpy(benchmark::State& state, Fn&& fn) {
    timeAgainstMemcpy(state, std::forward<Fn>(fn), [] {});
}

// Brings up Qt headless, then runs the benchmarks.
template <typename AppClass> int runBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AppClass app(argc, argv);
    memcpyBaselineSeconds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A main() that brings up Qt headless before the benchmarks run.
#define POTEMACHI_BENCH_MAIN(AppClass)                                                             \
    int main(int argc, char** argv) {                                                              \
        return runBenchmarks<AppClass>(argc, argv);                                                \
    }
