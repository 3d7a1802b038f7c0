#pragma once
// Times one engine frame per benchmark iteration and reports the frame cost's p50 and p99 (ms)
// as counters: the headless frame-cost scenarios all report the same two figures this way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace bm {

// The p50 and p99 of frame costs already measured (ms, in any order).
inline void reportFrameTimes(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

inline void timeFrames(benchmark::State& state, Engine& engine, double dt = 1.0 / 60.0) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(dt);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    reportFrameTimes(state, std::move(ms));
}

}  // namespace bm
