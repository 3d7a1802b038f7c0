// The open world: building the full city scene (objects, static colliders, the navigation
// mesh with no cache), the headless frame cost of play with the hero in the city (p50 and
// p99 per frame, no drawing), and the process's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "content/RegisterScenes.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/SceneNames.h"

namespace bm {
namespace {

std::unique_ptr<Engine> openWorldEngine() {
    auto engine = std::make_unique<Engine>();
    EngineSetupOptions options;
    options.navCacheFolder = "-";  // measure the real build
    installEngineSystems(*engine, options);
    content::registerScenes(engine->scenes());
    return engine;
}

void setUp() {
    Log::setEcho(false);
    Prefs::use(std::make_shared<MemoryPrefStore>());
    Prefs::setInt("first", 1);  // straight into play
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OpenWorldBuild(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = openWorldEngine();
        state.ResumeTiming();
        engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenWorldBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenWorldFrame(benchmark::State& state) {
    setUp();
    auto engine = openWorldEngine();
    engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
    engine->run(60, 1.0 / 60.0);  // settle
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine->frame(1.0 / 60.0);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenWorldFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
