#pragma once
// The "HeroTest" scene's training yard, to the right of the hero's start: a training dummy
// tagged "Enemyfighter" (100 health, a bar over its head, a ragdoll) and a parked car tagged
// "Vehicle" (20 health). The hero's super kick fells the dummy at once as a ragdoll, gone 3 s
// later; running into the car at a sprint throws it as a wreck, gone 1 s later; each leaves a
// pickup where it stood. Past them a gang of three waits to practise the combo and the counter.
// A game manager serves their drops and the wreck's sound, and the hero's health shows on his
// controls; if he dies here, a panel offers to start over.
#include "content/hero/HeroBuilder.h"
#include "engine/core/Scene.h"

namespace content {

struct HeroTestYard {
    bm::Ref<bm::GameObject> dummy, car;
    bm::Ref<bm::GameObject> manager;  // the yard's game manager
};

HeroTestYard addHeroTestYard(bm::Scene& scene, HeroParts& hero, bm::GameObject& controlsCanvas);

inline constexpr bm::Vec3 kHeroTestDummy{4.f, 0.f, 4.f};
inline constexpr bm::Vec3 kHeroTestCar{4.5f, 0.f, 10.f};   // parked along z
inline constexpr bm::Vec3 kHeroTestGang{12.f, 0.f, -2.f};  // where the yard's gang stands

// The dummy's mannequin and the car's body, the way the yard builds them (tests, benchmarks).
bm::GameObject& buildTrainingDummy(bm::Scene& scene, bm::Vec3 position);
bm::GameObject& buildParkedCar(bm::Scene& scene, bm::Vec3 position);

}  // namespace content
