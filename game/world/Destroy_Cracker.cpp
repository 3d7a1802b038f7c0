/*
 * Schedules Des() on each activation; that delayed call destroys the object.
 */
#include "game/world/Destroy_Cracker.h"

#include "engine/core/GameObject.h"

void Destroy_Cracker::onEnable() {
    invoke(&Destroy_Cracker::Des, kSeconds);
}

void Destroy_Cracker::Des() {
    bm::destroy(gameObject());
}
