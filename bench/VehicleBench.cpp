// The open world's traffic of 40 cars: the cost of one physics step with the game's vehicles
// (our wheel raycaster, the city's triggers, the parked vehicles) against a plain Bullet world
// with copies of the same solid bodies, the cars on Bullet's stock raycast vehicle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/RushHourCity.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace bm {
namespace {

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void report(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void BM_OpenWorld40CarsPhysicsStep(benchmark::State& state) {
    RushHourCity city;
    PhysicsSystem& physics = *city.world.engine->system<PhysicsSystem>();
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        physics.fixedStep(0.02);
        micros.push_back(since(start));
    }
    report(state, micros);
    state.counters["colliders"] = static_cast<double>(physics.world().colliderCount());
    state.counters["cars"] = static_cast<double>(city.cars.size());
}
BENCHMARK(BM_OpenWorld40CarsPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

void BM_OpenWorld40CarsBareBulletStep(benchmark::State& state) {
    RushHourCity city;
    BareRushHour bare(city);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bare.step();
        micros.push_back(since(start));
    }
    report(state, micros);
    state.counters["objects"] = bare.objectCount();
    state.counters["vehicles"] = static_cast<double>(bare.vehicleCount());
}
BENCHMARK(BM_OpenWorld40CarsBareBulletStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace bm
