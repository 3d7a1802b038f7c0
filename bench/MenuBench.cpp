// The main menu as the game runs it: building its scene from nothing (the dusk city backdrop,
// the two hero models, every screen and overlay), and the headless frame cost with the shop
// open on the hero's stand (the camera glide, the turntable, the cash text, the UI layout).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SavedKeys.h"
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

// The menu of a returning player (the language chosen, today's reward panel closed), then the
// buttons pressed in turn; the run stops with an error unless `screen` is showing after them,
// so a frame of the wrong screen is never reported.
bool openScreen(benchmark::State& state, OpenWorldFixture& world, std::initializer_list<const char*> presses,
                const char* screen) {
    SavedKeys::Flag.set(1);
    world.engine->scenes().loadScene(std::string(SceneNames::MainMenu));
    world.engine->run(2, 1.0 / 60.0);
    UiSystem* ui = UiSystem::find();
    if (ui) ui->press("Panel_False");
    world.engine->run(2, 1.0 / 60.0);
    for (const char* name : presses) {
        if (ui) ui->press(name);
        world.engine->run(2, 1.0 / 60.0);
    }
    world.engine->run(60, 1.0 / 60.0);
    GameObject* shown = GameObject::find(screen);
    if (shown && shown->activeInHierarchy()) return true;
    state.SkipWithError((std::string(screen) + " did not open").c_str());
    return false;
}

void BM_MainMenuShopFrame(benchmark::State& state) {
    OpenWorldFixture world;
    if (openScreen(state, world, {"Play"}, "Korvath_GunSelection")) timeFrames(state, *world.engine);
}
BENCHMARK(BM_MainMenuShopFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The garage open: the studio, the showroom camera circling, the vehicle's body being painted
// and its doors swinging, the countdown of a locked vehicle running.
void BM_GarageFrame(benchmark::State& state) {
    OpenWorldFixture world;
    if (openScreen(state, world, {"Play", "Next", "Next1", "ActiveBodyColor", "colorPicker", "CarDoors"},
                   "carselection"))
        timeFrames(state, *world.engine);
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
