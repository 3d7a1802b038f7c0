// The cost of the physics world the open-world scene carries: 500 static boxes (buildings and
// props), 200 crates, 40 raycast cars driving in circles and 20 trigger zones, stepped at
// 50 Hz through the engine's frame; and ray casts against that world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BareBulletWorld.h"
#include "bench/OpenWorldFixture.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"

namespace bm {
namespace {

constexpr float kHalfCity = 150.f;

BoxCollider& box(Vec3 at, Vec3 size) {
    GameObject& o = GameObject::create("Box");
    o.transform().setPosition(at);
    auto& c = o.addComponent<BoxCollider>();
    c.setSize(size);
    return c;
}

void car(Vec3 at, float yaw, Rng& rng) {
    auto& chassis = box(at, Vec3(2, 0.6f, 4));
    chassis.transform().setRotation(Quaternion::euler(0, yaw, 0));
    chassis.gameObject().addComponent<Rigidbody>().setMass(1200.f);
    auto& v = chassis.gameObject().addComponent<RaycastVehicle>();
    for (float x : {-0.9f, 0.9f})
        for (float z : {1.4f, -1.4f}) {
            WheelSettings w;
            w.connectionPoint = Vec3(x, -0.3f, z);
            const int i = v.addWheel(w);
            v.wheels[static_cast<size_t>(i)].motorTorque = z < 0.f ? 400.f : 0.f;
            v.wheels[static_cast<size_t>(i)].steerAngle = z > 0.f ? rng.range(8.f, 20.f) : 0.f;
        }
}

// The scene, live in a headless engine with the game's systems, warmed up past the first
// landings so the figures are the steady state.
struct City {
    Engine engine;
    Rng rng{42};

    City() {
        installEngineSystems(engine);
        box(Vec3(0, -0.5f, 0), Vec3(2 * kHalfCity, 1, 2 * kHalfCity));
        for (int i = 0; i < 499; ++i) {
            const Vec3 size(rng.range(4.f, 20.f), rng.range(3.f, 40.f), rng.range(4.f, 20.f));
            box(Vec3(rng.range(-kHalfCity, kHalfCity), size.y * 0.5f, rng.range(-kHalfCity, kHalfCity)),
                size);
        }
        for (int i = 0; i < 20; ++i)
            box(Vec3(rng.range(-kHalfCity, kHalfCity), 1.5f, rng.range(-kHalfCity, kHalfCity)), Vec3(6, 3, 6))
                .setIsTrigger(true);
        for (int i = 0; i < 200; ++i) {
            auto& crate = box(Vec3(rng.range(-kHalfCity, kHalfCity), rng.range(1.f, 30.f),
                                   rng.range(-kHalfCity, kHalfCity)),
                              Vec3(1));
            crate.gameObject().addComponent<Rigidbody>().setMass(20.f);
        }
        for (int i = 0; i < 40; ++i)
            car(Vec3(rng.range(-kHalfCity, kHalfCity), 45.f, rng.range(-kHalfCity, kHalfCity)),
                rng.range(0.f, 360.f), rng);
        engine.run(300, 0.02);
    }
};

void report(benchmark::State& state, std::vector<double>& micros, double per) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))] / per;
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p95_us"] = at(0.95);
    state.counters["max_us"] = micros.back() / per;
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Times each call of `step` and reports its percentiles.
template <class Step>
void timeSteps(benchmark::State& state, Step step) {
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        micros.push_back(since(start));
    }
    report(state, micros, 1.0);
}

// One fixed step of the physics system, 0.02 s: the world steps once and dispatches its
// events. The rest of each engine frame (the other systems) is left out of the figure.
void BM_PhysicsStep(benchmark::State& state) {
    City city;
    PhysicsSystem& physics = *city.engine.system<PhysicsSystem>();
    timeSteps(state, [&] { physics.fixedStep(0.02); });
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// 10,000 closest-hit rays of up to 100 m from street level in random directions.
void BM_Raycast(benchmark::State& state) {
    City city;
    Rng rng(7);
    std::vector<Vec3> origins, directions;
    for (int i = 0; i < 10000; ++i) {
        origins.emplace_back(rng.range(-kHalfCity, kHalfCity), rng.range(0.5f, 20.f),
                             rng.range(-kHalfCity, kHalfCity));
        directions.push_back(rng.onUnitSphere());
    }
    std::vector<double> micros;
    int hits = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RaycastHit hit;
        for (size_t i = 0; i < origins.size(); ++i)
            hits += Physics::raycast(origins[i], directions[i], hit, 100.f);
        micros.push_back(since(start));
    }
    benchmark::DoNotOptimize(hits);
    report(state, micros, static_cast<double>(origins.size()));
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * origins.size());
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMillisecond)->Iterations(20);

// The open world's own physics step in play (the city, the parked vehicles and every pickup,
// mission and vehicle trigger, the hero's capsule), against a plain Bullet world stepping
// copies of its solid objects alone.
void BM_OpenWorldPhysicsStep(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    PhysicsSystem& physics = *world.engine->system<PhysicsSystem>();
    timeSteps(state, [&] { physics.fixedStep(0.02); });
    state.counters["colliders"] = static_cast<double>(physics.world().colliderCount());
}
BENCHMARK(BM_OpenWorldPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

void BM_OpenWorldBareBulletStep(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    BareBulletWorld bare(world.engine->system<PhysicsSystem>()->world());
    timeSteps(state, [&] { bare.step(0.02f); });
    state.counters["objects"] = bare.objectCount();
}
BENCHMARK(BM_OpenWorldBareBulletStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace bm
