// The main menu as the game runs it: building its scene from nothing (the dusk city backdrop,
// the two hero models, every screen and overlay), and the headless frame cost with the shop
// open on the hero's stand (the camera glide, the turntable, the cash text, the UI layout).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/OpenWorldFixture.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneNames.h"

namespace bm {
namespace {

void BM_MainMenuBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<OpenWorldFixture>();
        state.ResumeTiming();
        world->engine->scenes().loadScene(std::string(SceneNames::MainMenu));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainMenuBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MainMenuShopFrame(benchmark::State& state) {
    OpenWorldFixture world;
    world.engine->scenes().loadScene(std::string(SceneNames::MainMenu));
    world.engine->run(2, 1.0 / 60.0);
    if (UiSystem* ui = UiSystem::find()) ui->press("Play");
    world.engine->run(60, 1.0 / 60.0);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.engine->frame(1.0 / 60.0);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(BM_MainMenuShopFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
