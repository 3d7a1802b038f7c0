// Blasts going off in the open world as the game runs it: rocket blasts (sparks, fire ball,
// smoke and flash) thrown in front of the hero often enough that about the argument's number
// burn at once (0: none), each frame simulated and collected for the camera as a drawn frame
// would be. Frame cost p50 and p99 of headless play plus the frame's collection.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "kits/weapons/PoolSystem.h"

namespace bm {
namespace {

struct Blasts : Behaviour {
    Ref<GameObject> blast;
    Ref<GameObject> hero;
    float every = 0.1f;
    float due_ = 0.f;
    int thrown = 0;

    void update() override {
        if (every <= 0.f || !blast || !hero) return;
        due_ -= 1.f / 60.f;
        if (due_ > 0.f) return;
        due_ += every;
        const Transform& h = hero->transform();
        const float side = static_cast<float>(thrown++ % 5) - 2.f;
        weaponkit::spawnEffect(
            *blast, h.position() + h.forward() * 10.f + h.right() * (2.f * side) + Vec3(0.f, 1.f, 0.f),
            Quat(1.f, 0.f, 0.f, 0.f));
    }
};

void BM_OpenWorldBlasts(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    GameObject* hero = GameObject::find("Hero");
    GameObject* blast = nullptr;
    for (const auto& o : SceneManager::active().objects())
        if (o && o->isTemplate() && o->name() == "RocketExplosion") blast = o.get();
    if (!hero || !blast) {
        state.SkipWithError("the open world has no hero or no rocket blast");
        return;
    }
    auto& blasts = GameObject::create("Blasts").addComponent<Blasts>();
    blasts.blast = blast;
    blasts.hero = hero;
    const int alive = static_cast<int>(state.range(0));
    // A blast lasts about its template's life; throwing one every `every` keeps `alive` up.
    blasts.every = alive > 0 ? 1.9f / static_cast<float>(alive) : 0.f;
    RenderSystem& render = *world.engine->system<RenderSystem>();
    for (int i = 0; i < 180; ++i) world.engine->frame(1.0 / 60.0);  // the pool fills up
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.engine->frame(1.0 / 60.0);
        benchmark::DoNotOptimize(render.buildFrame());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    reportFrameTimes(state, ms);
    int particles = 0;
    for (const auto& o : SceneManager::active().objects())
        if (o && !o->isTemplate() && o->activeInHierarchy())
            for (auto* p : o->getComponents<ParticleSystem>()) particles += p->particleCount();
    state.counters["particles"] = particles;
}
BENCHMARK(BM_OpenWorldBlasts)->Arg(0)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace bm
