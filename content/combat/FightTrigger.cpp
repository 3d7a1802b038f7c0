/*
 * Keeps a gang dormant until the hero comes near, then wakes it once. holdUntilHeroNear switches
 * off the enemies' scripts and the group's object and puts the trigger on an object of its own,
 * which stays active. From there update measures the distance each frame, and startFight undoes
 * the hold and hands the group to the hero's combat.
 */
#include "content/combat/FightTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/combat/CombatScript.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"

namespace content {

using namespace bm;

CombatScript* FightTrigger::heroCombat() {
    if (!combat_) combat_ = findObjectOfType<CombatScript>();
    return combat_.get();
}

void FightTrigger::update() {
    CombatScript* combat = heroCombat();
    if (!group || !combat || !combat->isActiveAndEnabled()) return;
    if (glm::length(combat->transform().position() - transform().position()) < radius) startFight();
}

void FightTrigger::startFight() {
    // Disabling itself first makes the trigger one-shot: update stops, so the fight is not started
    // again on the next frame.
    setEnabled(false);
    if (!group) return;
    for (const EnemyStruct& e : group->allEnemies)
        if (e.enemyScript) e.enemyScript->setEnabled(true);
    // The enemies are enabled before this, so the group finds them awake when its object goes
    // live.
    group->gameObject().setActive(true);
    if (CombatScript* combat = heroCombat()) combat->enemyManager = group;
}

FightTrigger& holdUntilHeroNear(EnemyManager& group, float radius) {
    for (const EnemyStruct& e : group.allEnemies)
        if (e.enemyScript) e.enemyScript->setEnabled(false);
    GameObject& groupObject = group.gameObject();
    GameObject& triggerObject = groupObject.scene()->createGameObject(groupObject.name() + "Trigger");
    triggerObject.transform().setPosition(groupObject.transform().position());
    auto& trigger = triggerObject.addComponent<FightTrigger>();
    trigger.group = &group;
    trigger.radius = radius;
    groupObject.setActive(false);
    return trigger;
}

}  // namespace content
