#pragma once
// One entry of an enemy group: the enemy and whether it may still be picked, for a turn or as
// the hero's target. An entry whose enemy was destroyed is simply absent from every count and
// pick.
#include "engine/core/Ref.h"

class EnemyScript;

struct EnemyStruct {
    bm::Ref<EnemyScript> enemyScript;
    bool enemyAvailability = true;
};
