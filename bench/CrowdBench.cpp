// The open world's crowd as the game runs it: pedestrians on the sidewalks round the hero,
// wandering the navigation mesh, against the same frame with none (argument 0). Frame cost
// p50 and p99 of headless play (no drawing).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "content/world/CityNavigation.h"
#include "content/world/Pedestrian.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/vehicles/ThirdPersonCharacter1.h"

namespace bm {
namespace {

// `count` pedestrians on sidewalk points 10 to 90 m from `around`.
int placeCrowd(Scene& scene, Vec3 around, int count) {
    Rng rng(5);
    int placed = 0;
    for (int attempt = 0; placed < count && attempt < count * 20; ++attempt) {
        const float a = rng.range(0.f, 2.f * kPi), r = rng.range(10.f, 90.f);
        NavMeshHit hit;
        if (!NavMesh::samplePosition(around + Vec3(std::sin(a) * r, 0.f, std::cos(a) * r), hit, 4.f, 1))
            continue;
        content::buildPedestrian(scene, hit.position, placed++);
    }
    return placed;
}

void BM_OpenWorldCrowd(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    GameObject* hero = GameObject::find("Hero");
    const int placed = placeCrowd(world.engine->scenes().activeScene(), hero->transform().position(),
                                  static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) world.engine->frame(1.0 / 60.0);
    timeFrames(state, *world.engine);
    int walking = 0, grounded = 0, pending = 0;
    for (GameObject* o : GameObject::findGameObjectsWithTag("Human")) {
        auto* agent = o->getComponent<NavMeshAgent>();
        walking += agent && agent->isOnNavMesh() && agent->hasPath();
        pending += agent && agent->pathPending();
        auto* body = o->getComponent<ThirdPersonCharacter1>();
        grounded += body && body->m_IsGrounded;
    }
    state.counters["placed"] = placed;
    state.counters["walking"] = walking;
    state.counters["grounded"] = grounded;
    state.counters["pending"] = pending;
}
BENCHMARK(BM_OpenWorldCrowd)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
