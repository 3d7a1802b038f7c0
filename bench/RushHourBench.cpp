// Rush hour in the open world, headless on one core: the whole frame with the traffic at its
// densities, the hero and the square's gang, against the bare Bullet step of the same bodies
// measured in the same run; and where a frame's time goes (physics, traffic logic, the crowd's
// walkers and navigation, animators).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/RushHourCity.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/vehicles/AICharacterControl.h"
#include "game/vehicles/AIVehicle.h"
#include "kits/traffic/TrafficController.h"

namespace bm {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void countTraffic(benchmark::State& state) {
    if (const auto* traffic = traffic::TrafficController::instance.get()) {
        state.counters["cars"] = traffic->currentVehicles;
        state.counters["pedestrians"] = traffic->currentHumans;
    }
}

void BM_RushHourFrame(benchmark::State& state) {
    RushHourCity city;
    std::vector<double> bare;
    {
        BareRushHour world(city);
        for (int i = 0; i < 600; ++i) {
            const auto t0 = Clock::now();
            world.step();
            bare.push_back(msSince(t0));
        }
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        city.world.engine->frame(1.0 / 60.0);
        frames.push_back(msSince(t0));
    }
    const double p50 = percentile(frames, 0.5);
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = percentile(frames, 0.99);
    state.counters["max_ms"] = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    state.counters["bare_p50_ms"] = percentile(bare, 0.5);
    state.counters["x_bare"] = p50 / std::max(percentile(bare, 0.5), 1e-9);
    countTraffic(state);
}
BENCHMARK(BM_RushHourFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

// Each part of a frame on its own, one physics step's worth each iteration.
void BM_RushHourBreakdown(benchmark::State& state) {
    RushHourCity city;
    Engine& engine = *city.world.engine;
    std::vector<AIVehicle*> drivers;
    for (GameObject* car : city.cars)
        if (auto* d = car->getComponent<AIVehicle>()) drivers.push_back(d);
    std::vector<AICharacterControl*> walkers = findObjectsOfType<AICharacterControl>();
    std::vector<double> physics, traffic, crowd, animators;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine.system<PhysicsSystem>()->fixedStep(0.02);
        physics.push_back(msSince(t0) * 1000.0);
        t0 = Clock::now();
        for (AIVehicle* d : drivers) d->fixedUpdate();
        if (auto* controller = traffic::TrafficController::instance.get()) controller->update();
        traffic.push_back(msSince(t0) * 1000.0);
        t0 = Clock::now();
        for (AICharacterControl* w : walkers) w->fixedUpdate();
        engine.system<NavigationSystem>()->animate(1.0 / 60.0);
        crowd.push_back(msSince(t0) * 1000.0);
        t0 = Clock::now();
        engine.system<AnimatorSystem>()->animate(1.0 / 60.0);
        animators.push_back(msSince(t0) * 1000.0);
    }
    state.counters["physics_us"] = percentile(physics, 0.5);
    state.counters["traffic_us"] = percentile(traffic, 0.5);
    state.counters["crowd_us"] = percentile(crowd, 0.5);
    state.counters["animators_us"] = percentile(animators, 0.5);
    countTraffic(state);
}
BENCHMARK(BM_RushHourBreakdown)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace bm
