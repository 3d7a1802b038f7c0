#pragma once
// The street gang: enemies of a fight and the groups they fight in.
//
// A street enemy is the mannequin in the gang's colours with a character controller, an audio
// source, its health (100, a bar over its head, the ragdoll it falls as, a charred corpse), the
// counter glow that shows while it winds up, and an animator with the gang's states: circling
// and walking by "InputMagnitude", "Strafe" and "StrafeDirection", the punch ("AirPunch", its
// impact frame sends "HitEvent"), the stagger ("Hit") and the fall ("Death").
#include <vector>

#include "engine/core/Math.h"

namespace bm {
class GameObject;
class Scene;
}  // namespace bm
class EnemyManager;

namespace content {

bm::GameObject& buildStreetEnemy(bm::Scene& scene, bm::Vec3 position, int index);
// Makes `enemy` (an empty object or template) a street enemy wearing `top` over `legs`.
void dressStreetEnemy(bm::Scene& scene, bm::GameObject& enemy, bm::Vec4 top, bm::Vec4 legs);

// A group of street enemies standing at `positions` around `centre`, facing it, managed by
// one EnemyManager (which starts its turns once the group's object is live).
EnemyManager& addStreetGang(bm::Scene& scene, const char* name, bm::Vec3 centre,
                            const std::vector<bm::Vec3>& positions);

// `count` places on a ring of `radius` metres round `centre`.
std::vector<bm::Vec3> ringAround(bm::Vec3 centre, float radius, int count);

}  // namespace content
