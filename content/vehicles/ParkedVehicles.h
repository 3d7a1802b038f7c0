#pragma once
// Vehicles parked open in the streets round the hero's starting point, for anyone to take: a
// saloon, a hatchback, a sports car and a motorbike at the far kerb of the road nearest the
// start, facing the way that side's traffic runs - and, at the back of the row, the vehicle
// the player chose in the garage ("Carz", owned), in his paint.
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"

namespace content {

std::vector<bm::Ref<bm::GameObject>> buildParkedVehicles(bm::Scene& scene, const CityLayout& city);

}  // namespace content
