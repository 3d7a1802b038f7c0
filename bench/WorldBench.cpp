// The open world as the game runs it: building the scene from nothing (objects, static
// colliders, the navigation mesh with no cache), the headless frame cost of play with the
// hero in the city at three city sizes (p50 and p99 per frame, no drawing, and the rays cast a
// frame), and the process's peak memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/SceneNames.h"

namespace bm {
namespace {

void BM_OpenWorldBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<OpenWorldFixture>();
        state.ResumeTiming();
        world->engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenWorldBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// Argument: the city's edge in blocks (the game ships 10).
void BM_OpenWorldFrame(benchmark::State& state) {
    OpenWorldFixture world(static_cast<int>(state.range(0)));
    world.play();
    const uint64_t rays = PhysicsWorld::current()->raysCast();
    timeFrames(state, *world.engine);
    state.counters["peak_MB"] = peakMegabytes();
    // Every query and wheel ray through the physics world, a frame: what the city's size costs.
    state.counters["rays"] = static_cast<double>(PhysicsWorld::current()->raysCast() - rays) /
                             static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_OpenWorldFrame)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// A first PLAY on a fresh install: the splash starts the open world's navigation mesh on a
// worker thread (ahead_ms: how long it took there, while the splash shows for 15 s); PLAY then
// loads the open world and draws its first frame (the figure) with the mesh already built.
void BM_FirstPlay(benchmark::State& state) {
    double aheadMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<OpenWorldFixture>(10, "", true);
        world->engine->scenes().loadScene(0);
        NavigationSystem& navigation = *world->engine->system<NavigationSystem>();
        while (navigation.pendingPrebuild() && !navigation.pendingPrebuild()->finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (navigation.pendingPrebuild()) aheadMs = navigation.pendingPrebuild()->buildMs();
        world->engine->frame(1.0 / 60.0);  // the splash's frame files the finished mesh
        state.ResumeTiming();
        world->engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
        world->engine->frame(1.0 / 60.0);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["ahead_ms"] = aheadMs;
}
BENCHMARK(BM_FirstPlay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace bm
