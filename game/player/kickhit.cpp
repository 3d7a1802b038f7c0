/*
 * Hands entering colliders to strike() and schedules humandead() when it returns true.
 */
#include "game/player/kickhit.h"

void kickhit::onTriggerEnter(bm::Collider& other) {
    if (strike(*this, other, {.closeAfterVehicle = true})) invoke(&kickhit::humandead, kRemovalDelay);
}
