// Shots in flight in the open world as the game runs it: 200 of the hero's bullets kept flying
// round him (each swept every physics step, with its tracer, and the spark and pooled effect
// where it stops), against the same frames with none (argument 0). Frame cost p50 and p99 of
// headless play (no drawing).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameTimes.h"
#include "bench/OpenWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/weapons/WeaponController.h"
#include "kits/weapons/Projectile.h"
#include "kits/weapons/ProjectileLauncher.h"

namespace bm {
namespace {

// Keeps `count` shots in flight, fired outwards from round the hero's chest.
struct Barrage : Behaviour {
    int count = 0;
    Ref<GameObject> shot;
    Ref<GameObject> owner;
    std::vector<Ref<weaponkit::Projectile>> flying;
    Rng rng{5};

    void update() override {
        std::erase_if(flying, [](const Ref<weaponkit::Projectile>& p) {
            return !p || !p->flying() || !p->gameObject().activeSelf();
        });
        const Vec3 at = owner->transform().position() + Vec3(0.f, 1.4f, 0.f);
        while (static_cast<int>(flying.size()) < count) {
            const float yaw = rng.range(0.f, 360.f) * kDeg2Rad, rise = rng.range(-0.15f, 0.1f);
            const Vec3 direction{std::sin(yaw), rise, std::cos(yaw)};
            auto* p =
                weaponkit::launchProjectile(*shot, at, direction, owner.get(), {"Enemyfighter"}, nullptr);
            if (!p) return;
            flying.emplace_back(p);
        }
    }
};

void BM_OpenWorldProjectiles(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    GameObject* hero = GameObject::find("Hero");
    auto* controller = WeaponController::ins.get();
    auto* gun =
        controller
            ? dynamic_cast<weaponkit::ProjectileLauncher*>(weaponkit::launcherAt(controller->WeaponLists, 1))
            : nullptr;
    if (!hero || !gun || !gun->projectile) {
        state.SkipWithError("the open world has no armed hero");
        return;
    }
    auto& barrage = GameObject::create("Barrage").addComponent<Barrage>();
    barrage.count = static_cast<int>(state.range(0));
    barrage.shot = gun->projectile;
    barrage.owner = hero;
    for (int i = 0; i < 120; ++i) world.engine->frame(1.0 / 60.0);  // the pools fill up
    timeFrames(state, *world.engine);
    state.counters["in_flight"] = static_cast<double>(barrage.flying.size());
}
BENCHMARK(BM_OpenWorldProjectiles)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bm
