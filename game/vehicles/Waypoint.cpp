/*
 * Hides the marker's renderer at start; the object itself stays active.
 */
#include "game/vehicles/Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void Waypoint::start() {
    if (auto* marker = getComponent<bm::Renderer>()) marker->setEnabled(false);
}
