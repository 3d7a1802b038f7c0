#pragma once
// One group of melee enemies: it decides whose turn it is to attack the hero (one at a time;
// the others keep circling) and answers the hero's combat (how many are alive, a random
// target, whether anyone is winding up). When no enemy of the group is available any more it
// reports the fight's end to the game manager, once.
//
// The turn loop: wait 0.5..1.5 s; pick an attacker other than the last one (the last one
// again when it is the only one left); wait until it is neither backing off, nor the hero's
// locked target, nor stunned; order the attack and wait until its wind-up is over; order the
// retreat, wait 0..0.5 s and go round again. An attacker that is deactivated or destroyed
// meanwhile ends the wait it is in.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/EnemyStruct.h"

class EnemyScript;

class EnemyManager : public bm::Behaviour {
public:
    // The most recently created group.
    static inline bm::Ref<EnemyManager> instance;

    std::vector<EnemyStruct> allEnemies;  // fixed order, never resized at run time
    std::vector<int> enemyIndexes;        // scratch: candidate positions of the last pick
    bool demolast = false;                // the group ends its sequence through the level manager
    int aliveEnemyCount = 0;

    void awake() override;
    void start() override;

    void StartAI();
    // Entries whose enemy is active and enabled; also stored in aliveEnemyCount.
    int AliveEnemyCount();
    EnemyScript* RandomEnemy();
    // None when no other enemy is available; with none available at all the fight's end is
    // reported (once).
    EnemyScript* RandomEnemyExcludingOne(const EnemyScript* exclude);
    bool AnEnemyIsPreparingAttack() const;
    int AvailableEnemyCount() const;
    void SetEnemyAvailiability(const EnemyScript& enemy, bool state);
    bool fightEndReported() const { return fightEndReported_; }

private:
    bm::Sequence AI(bm::Ref<EnemyScript> previous);
    EnemyScript* pick(const EnemyScript* exclude);
    void reportFightEnd();
    // The enemy whose turn it is: gone once deactivated, disabled or destroyed.
    bool attackerGone() const;

    bm::SequenceHandle loop_;
    bm::Ref<EnemyScript> attacker_;
    bool fightEndReported_ = false;
    bool noManagerLogged_ = false;
};
