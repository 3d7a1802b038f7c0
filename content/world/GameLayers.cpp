/*
 * Binds layer numbers to the strings that name them; the string for Crawlable is spelled in lower
 * case, unlike the other names.
 */
#include "content/world/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace content::layers {

void defineGameLayers() {
    bm::LayerMask::define(Ground, "Ground");
    bm::LayerMask::define(Crawlable, "crawlable");
    bm::LayerMask::define(Player, "Player");
    bm::LayerMask::define(Vehicle, "Vehicle");
    bm::LayerMask::define(Pickup, "Pickup");
    bm::LayerMask::define(Ragdoll, "Ragdoll");
    bm::LayerMask::define(Pedestrian, "Pedestrian");
}

}  // namespace content::layers
