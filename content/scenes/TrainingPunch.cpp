/*
 * Polls the punch button every frame and, on a press, scans the scene's DamageManagers for one
 * target to hit.
 */
#include "content/scenes/TrainingPunch.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/combat/DamageManager.h"
#include "kits/touch/Input.h"

namespace content {

using namespace bm;

void TrainingPunch::update() {
    if (!touch::Input::getButtonDown("Punch")) return;
    if (auto* animator = getComponent<Animator>()) animator->crossFade("Punch", 0.05f);
    const Vec3 here = transform().position();
    DamageManager* nearest = nullptr;
    // Starting at reach lets one comparison both limit the range and pick the nearest: with reach
    // 2, a target at 2.5 m never passes, and one at 1.2 m replaces one at 1.5 m.
    float best = reach;
    for (DamageManager* target : findObjectsOfType<DamageManager>()) {
        if (&target->gameObject() == &gameObject() || target->HP < 0) continue;
        Vec3 offset = target->transform().position() - here;
        offset.y = 0.f;
        if (const float d = glm::length(offset); d <= best) {
            best = d;
            nearest = target;
        }
    }
    if (nearest) nearest->ApplyDamage(damage);
}

}  // namespace content
