// Police chases as the game runs them, frame cost p50 and p99 of headless play (no drawing):
// - in the open world at rush hour, the hero's spawner sends its waves (argument: police cars on
//   the hero, each with its two officers out and shooting) against rush hour alone (0);
// - the endless car chase with twenty chase cars on the player's car.
#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "bench/RushHourCity.h"
#include "engine/core/GameObject.h"
#include "game/chase/ChaseCopSpawner.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"
#include "game/combat/DamageManager.h"
#include "game/core/SceneNames.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/Korvath_MyGameManager.h"

namespace bm {
namespace {

void BM_OpenWorldPoliceChase(benchmark::State& state) {
    RushHourCity city;
    OpenWorldFixture& world = city.world;
    const int cars = static_cast<int>(state.range(0));
    if (cars > 0) {
        GameObject* hero = GameObject::find("Hero");
        hero->getComponent<DamageManager>()->HP = 1000000;  // he outlasts every shot of the run
        auto* police = hero->getComponent<police_Activated>();
        // As many groups as cars, so the first wave is the whole chase; their men get out at once.
        const police_Activated::SpawnGroup group = police->spawnGroups.front();
        police->spawnGroups.assign(static_cast<size_t>(cars), group);
        for (auto& g : police->spawnGroups)
            g.spawnObjects.front()->getComponent<ECCCar_Miami>()->Shooterspawntime = 0.f;
        Korvath_MyGameManager::instance->ChasePoliceProgress();
        // Until every car has come up to him and put its officers out.
        for (int i = 0; i < 60 * 20; ++i) {
            world.engine->frame(1.0 / 60.0);
            int manned = 0;
            for (auto& car : police->SpawnCar) manned += car && car->getComponent<ECCCar_Miami>()->once;
            if (manned == cars) break;
        }
        int manned = 0;
        for (auto& car : police->SpawnCar) manned += car && car->getComponent<ECCCar_Miami>()->once;
        state.counters["manned_cars"] = manned;
    }
    timeFrames(state, *world.engine);
}
BENCHMARK(BM_OpenWorldPoliceChase)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_EndlessChase(benchmark::State& state) {
    OpenWorldFixture world;
    world.engine->scenes().loadScene(std::string(SceneNames::EndlessChase));
    const int cars = static_cast<int>(state.range(0));
    auto* spawner = findObjectOfType<ChaseCopSpawner>(true);
    spawner->firstCops = spawner->maxCops = cars;
    // The run must outlast the measurement: nothing catches the player's car here.
    findObjectOfType<ECCGameController_Miami>(true)->caughtDistance = 0.f;
    world.engine->run(300, 1.0 / 60.0);  // the police close in
    state.counters["chase_cars"] = static_cast<double>(findObjectsOfType<ECCCar_Miami>().size()) - 1.0;
    timeFrames(state, *world.engine);
}
BENCHMARK(BM_EndlessChase)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
