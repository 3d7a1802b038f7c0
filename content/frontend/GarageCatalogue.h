#pragma once
// The garage's vehicles, as data: the model the vehicle kit builds, the name in each menu
// language, the price (0: owned from the first run), the stats bars and the factory paint. The
// open world parks the one the player chose ("Carz") by the start, painted as he left it.
#include <vector>

#include "content/frontend/MenuCatalogue.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/core/Math.h"

namespace content::catalogue {

struct GarageVehicle {
    Item item;  // name, price, and the bars: speed, handling, toughness
    VehicleModel model;
    bm::Vec4 paint;
    bm::Vec4 rims{0.7f, 0.72f, 0.75f, 1.f};
};

const std::vector<GarageVehicle>& garage();

// The paint of garage vehicle `index` as the player left it: the saved colours, else the
// factory paint. An index outside the garage means vehicle 0.
bm::Vec4 garageBody(int index);
bm::Vec4 garageRims(int index);

}  // namespace content::catalogue
