// Shared by the benchmarks: a memcpy of a canvas-sized buffer, the yardstick
// every figure is reported against.
#pragma once

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

inline void memcpyCanvas(benchmark::State& state, int w = 1500, int h = 900) {
    std::vector<unsigned char> a(size_t(w) * h * 4, 1), b(size_t(w) * h * 4);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
