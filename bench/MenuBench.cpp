// The main menu as the game runs it: building its scene from nothing (the dusk city backdrop,
// the two hero models, every screen and overlay), and the headless frame cost with the shop
// open on the hero's stand (the camera glide, the turntable, the cash text, the UI layout).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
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
    timeFrames(state, *world.engine);
}
BENCHMARK(BM_MainMenuShopFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The garage open: the studio, the showroom camera circling, the vehicle's body being painted
// and its doors swinging, the countdown of a locked vehicle running.
void BM_GarageFrame(benchmark::State& state) {
    OpenWorldFixture world;
    world.engine->scenes().loadScene(std::string(SceneNames::MainMenu));
    world.engine->run(2, 1.0 / 60.0);
    UiSystem* ui = UiSystem::find();
    for (const char* name :
         {"Panel_False", "Play", "Next", "Next1", "ActiveBodyColor", "colorPicker", "CarDoors"}) {
        if (ui) ui->press(name);
        world.engine->run(2, 1.0 / 60.0);
    }
    world.engine->run(60, 1.0 / 60.0);
    timeFrames(state, *world.engine);
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
