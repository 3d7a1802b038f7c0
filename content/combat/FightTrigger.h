#pragma once
// Starts a street fight when the hero comes near: until then the gang stands still (its
// enemies' behaviours off, its group's object inactive). Within `radius` metres of the trigger
// the enemies wake, the group starts its turns and the hero's combat is handed the group.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CombatScript;
class EnemyManager;

namespace content {

class FightTrigger : public bm::Behaviour {
public:
    bm::Ref<EnemyManager> group;
    float radius = 12.f;

    void update() override;
    void startFight();

private:
    // The hero's combat, looked up once: a search of the scene every frame cost a tenth of
    // an open-world frame.
    CombatScript* heroCombat();

    bm::Ref<CombatScript> combat_;
};

// Makes `group` wait for the hero: enemies still, the group's object off, a trigger on it.
FightTrigger& holdUntilHeroNear(EnemyManager& group, float radius);

}  // namespace content
