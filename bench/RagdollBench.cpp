// Ragdolls in the open world: the cost of the city's physics step (p50 and p99 of each 0.02 s
// step, in milliseconds) while ten training dummies, killed at once near the hero, fall as
// ragdolls and come to rest (the first 3 s), against the same steps with nobody falling.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/OpenWorldFixture.h"
#include "content/scenes/HeroTestYard.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/DamageManager.h"
#include "game/world/Korvath_MyGameManager.h"

namespace bm {
namespace {

constexpr int kSteps = 150;  // 3 s of 0.02 s steps: the fall and the settling

void BM_OpenWorldStepWithFallingRagdolls(benchmark::State& state) {
    OpenWorldFixture world;
    world.play(30);
    Engine* engine = world.engine.get();
    const Vec3 hero = Korvath_MyGameManager::instance->Hero_Player->transform().position();
    const int ragdolls = static_cast<int>(state.range(0));
    std::vector<DamageManager*> dummies;
    for (int i = 0; i < ragdolls; ++i) {
        const float angle = static_cast<float>(i) * 2.f * kPi / static_cast<float>(ragdolls);
        const Vec3 at = hero + Vec3(std::cos(angle), 0.f, std::sin(angle)) * 4.f;
        dummies.push_back(
            content::buildTrainingDummy(engine->scenes().activeScene(), at).getComponent<DamageManager>());
    }
    engine->run(5, 0.02);  // the joints are built in their rest pose
    for (DamageManager* dummy : dummies) dummy->ApplyDamage(100);
    PhysicsWorld& physics = *PhysicsWorld::current();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        physics.step(0.02f);
        physics.dispatchEvents();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["bodies"] = static_cast<double>(physics.bodyCount());
}
BENCHMARK(BM_OpenWorldStepWithFallingRagdolls)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps);

}  // namespace
}  // namespace bm
