#include "game/weapons/EnemySpawner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/combat/DamageManager.h"
#include "kits/weapons/ScoreReward.h"

using namespace bm;

void EnemySpawner::start() {
    if (auto* r = getComponent<Renderer>()) r->setEnabled(false);  // the spawner is not seen
    timeSpawnTemp = Time::time() + Delay;
}

// 1.7 and 0.1 per object before, truncated: in whole tenths, so no rounding of a float
// product (10 x 0.1 just under 1) takes a point away.
int EnemySpawner::healthRise(int spawnedBefore) {
    return std::max(spawnedBefore, 0) * 17 / 10;
}

int EnemySpawner::moneyRise(int spawnedBefore) {
    return std::max(spawnedBefore, 0) / 10;
}

void EnemySpawner::update() {
    if (!ObjectSpawn || Time::time() < timeSpawnTemp + TimeSpawn) return;
    // Counting the tagged objects is the costly part: only when a spawn is due.
    if (static_cast<float>(GameObject::findGameObjectsWithTag("Enemy").size()) >= ObjectCount) return;
    spawn();
}

void EnemySpawner::spawn() {
    const Vec3 at = transform().position();
    const Vec3 where{at.x + static_cast<float>(Random::range(-Radiun, Radiun)), 2.f * at.y,
                     at.z + static_cast<float>(Random::range(-Radiun, Radiun))};
    GameObject& copy = instantiate(*ObjectSpawn, where, Quaternion::identity);
    if (auto* health = copy.getComponent<DamageManager>()) health->HP += healthRise(numberOfSpawned);
    if (auto* reward = copy.getComponent<weaponkit::ScoreReward>())
        reward->raiseReward(moneyRise(numberOfSpawned));
    // A drawn scale of 0 would make a target nobody can see or hit: the smallest step instead.
    float s = RandomScale ? static_cast<float>(std::max(Random::range(0, 100), 1)) * 0.01f
                          : copy.transform().localScale().x;
    s *= ScaleMult;
    copy.transform().setLocalScale({s, s, s});
    timeSpawnTemp = Time::time();
    ++numberOfSpawned;
}
