#pragma once
// The shooter: a street enemy who fires a pistol instead of punching. On its turn it stops
// wherever the hero is within 30 m and shoots at him (through WeaponController1, target tag
// "Player") until he runs farther.
#include <vector>

#include "engine/core/Math.h"

namespace bm {
class GameObject;
class Scene;
}  // namespace bm
class EnemyManager;

namespace content {

// The shooter's shot, its flash and its spark: templates the scene makes once and every
// shooter shares.
struct ShooterGunLook {
    bm::GameObject* bullet = nullptr;
    bm::GameObject* flash = nullptr;
};
ShooterGunLook shooterGunLook(bm::Scene& scene);

// A street enemy named "shooter" with a pistol in its right hand.
bm::GameObject& buildShooterEnemy(bm::Scene& scene, bm::Vec3 position, int index, const ShooterGunLook& look);

// A shooter standing at `position`, facing the group's centre, taking its turns with `group`.
bm::GameObject& addGangShooter(bm::Scene& scene, EnemyManager& group, bm::Vec3 position, int index);

// Gives `character` a pistol: its model in the right hand, the launcher at chest height
// firing forward, and WeaponController1 aiming it at the objects tagged `targetTag`.
void armWithPistol(bm::GameObject& character, const ShooterGunLook& look, const char* targetTag);

}  // namespace content
