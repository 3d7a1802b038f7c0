/*
 * Schedules Desme() on each activation; that delayed call destroys the object.
 */
#include "game/world/Destroyme.h"

#include "engine/core/GameObject.h"

void Destroyme::onEnable() {
    invoke(&Destroyme::Desme, kSeconds);
}

void Destroyme::Desme() {
    bm::destroy(gameObject());
}
