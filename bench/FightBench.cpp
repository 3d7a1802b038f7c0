// A street fight in the open world as the game runs it: ten enemies of one group round the
// hero, circling and taking their turns, against the same frame with no fight (argument 0).
// Frame cost p50 and p99 of headless play (no drawing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "content/combat/StreetEnemy.h"
#include "engine/core/GameObject.h"
#include "game/combat/CombatScript.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"

namespace bm {
namespace {

void BM_OpenWorldFight(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    const int enemies = static_cast<int>(state.range(0));
    if (enemies > 0) {
        GameObject* hero = GameObject::find("Hero");
        auto* combat = hero->getComponent<CombatScript>();
        // The hero outlasts every punch of the run.
        hero->getComponent<DamageManager>()->HP = 1000000;
        const Vec3 at = hero->transform().position();
        combat->enemyManager = &content::addStreetGang(world.engine->scenes().activeScene(), "BenchGang", at,
                                                       content::ringAround(at, 5.f, enemies));
        for (int i = 0; i < 60; ++i) world.engine->frame(1.0 / 60.0);
    }
    timeFrames(state, *world.engine);
}
BENCHMARK(BM_OpenWorldFight)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
