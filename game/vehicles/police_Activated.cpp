#include "game/vehicles/police_Activated.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"

using namespace bm;

police_Activated* police_Activated::ins = nullptr;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { police_Activated::ins = nullptr; });
}  // namespace

void police_Activated::onEnable() {
    ins = this;
}

void police_Activated::onDestroy() {
    if (ins == this) ins = nullptr;
}

void police_Activated::update() {
    // A police car destroyed some other way than its wreck's removal (a mission clearing the
    // street, the scene's clean-up) leaves the wave too, or the next wave would never come.
    std::erase_if(SpawnCar, [](const Ref<GameObject>& car) { return !car || car->isDestroying(); });
    isSpawning = SpawnCar.empty();
    if (!isSpawning) return;
    for (SpawnGroup& group : spawnGroups) {
        if (group.spawnObjects.empty()) continue;
        if (group.spawnRateCount > 0.f) {
            group.spawnRateCount -= Time::deltaTime();
            continue;
        }
        const int count = static_cast<int>(group.spawnObjects.size());
        if (group.spawnIndex < 0 || group.spawnIndex >= count) group.spawnIndex = 0;
        SpawnNEw(group.spawnObjects, group.spawnIndex);
        group.spawnIndex = (group.spawnIndex + 1) % count;
        group.spawnRateCount = group.spawnRate;
    }
}

void police_Activated::SpawnNEw(const std::vector<Ref<GameObject>>& spawnArray, int spawnIndex) {
    if (spawnIndex < 0 || spawnIndex >= static_cast<int>(spawnArray.size()) || !spawnArray[spawnIndex]) {
        Log::warning("police: a spawn group has an empty template slot; no car is sent");
        return;
    }
    const Transform& from = rayposition ? *rayposition : transform();
    // Cars sent in the same frame would stand inside each other: the second stands abreast of
    // the first on its right, the third on its left, and so on.
    if (Time::frameCount() != spawnFrame_) {
        spawnFrame_ = Time::frameCount();
        sentThisFrame_ = 0;
    }
    const int n = sentThisFrame_++;
    const float side = static_cast<float>((n + 1) / 2) * kAbreast * (n % 2 == 1 ? 1.f : -1.f);
    const Vec3 at = from.position() + from.forward() * kAhead + from.right() * side;
    GameObject& car = instantiate(*spawnArray[spawnIndex], at, from.rotation());
    SpawnCar.emplace_back(&car);
}
