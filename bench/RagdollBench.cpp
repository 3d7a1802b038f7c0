// Ragdolls in the open world: the cost of the city's physics step (p50 and p99 of each 0.02 s
// step, in milliseconds) while ten training dummies, killed at once near the hero, fall as
// ragdolls and come to rest (the first 3 s), against the same steps with nobody falling.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "content/RegisterScenes.h"
#include "content/scenes/HeroTestYard.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/DamageManager.h"
#include "game/core/SceneNames.h"
#include "game/world/Korvath_MyGameManager.h"

namespace bm {
namespace {

constexpr int kSteps = 150;  // 3 s of 0.02 s steps: the fall and the settling

void BM_OpenWorldStepWithFallingRagdolls(benchmark::State& state) {
    Log::setEcho(false);
    Prefs::use(std::make_shared<MemoryPrefStore>());
    Prefs::setInt("first", 1);
    auto engine = std::make_unique<Engine>();
    EngineSetupOptions options;
    options.navCacheFolder = "-";
    installEngineSystems(*engine, options);
    content::registerScenes(engine->scenes());
    engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
    engine->run(30, 0.02);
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
    PhysicsWorld& world = *PhysicsWorld::current();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.step(0.02f);
        world.dispatchEvents();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
    engine.reset();
    Prefs::use(nullptr);
}
BENCHMARK(BM_OpenWorldStepWithFallingRagdolls)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps);

}  // namespace
}  // namespace bm
