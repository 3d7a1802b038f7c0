#include "content/vehicles/ParkedVehicles.h"

#include <cmath>
#include <limits>

#include "content/frontend/GarageCatalogue.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/core/Str.h"
#include "game/core/SavedKeys.h"

namespace content {

using namespace bm;

namespace {

struct Parked {
    VehicleModel model;
    float along;  // share of the road's length
    Vec4 paint;
};

const Parked kParked[] = {{VehicleModel::Sedan, 0.3f, {0.2f, 0.35f, 0.75f, 1.f}},
                          {VehicleModel::Motorbike, 0.42f, {0.85f, 0.15f, 0.1f, 1.f}},
                          {VehicleModel::Hatchback, 0.56f, {0.25f, 0.65f, 0.3f, 1.f}},
                          {VehicleModel::SportsCar, 0.72f, {0.95f, 0.55f, 0.05f, 1.f}}};

}  // namespace

std::vector<Ref<GameObject>> buildParkedVehicles(Scene& scene, const CityLayout& city) {
    std::vector<Ref<GameObject>> out;
    const RoadSegment* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const RoadSegment& r : city.roads) {
        const float d = Vector3::distance((r.from + r.to) * 0.5f, city.heroSpawn);
        if (d < best) {
            best = d;
            nearest = &r;
        }
    }
    if (!nearest) return out;
    const Vec3 dir = Vector3::normalized(nearest->to - nearest->from);
    const Vec3 right(dir.z, 0.f, -dir.x);
    // The reward vehicles park at the right-hand kerb; these take the other one.
    const float kerb = nearest->width * 0.5f - 1.6f;
    const float yaw = std::atan2(-dir.x, -dir.z) * kRad2Deg;
    int n = 0;
    for (const Parked& p : kParked) {
        Vec3 at = glm::mix(nearest->from, nearest->to, p.along) - right * kerb;
        at.y = 0.f;
        out.emplace_back(&buildVehicle(scene, p.model, str("ParkedCar_", ++n), {at, yaw, p.paint}));
    }
    // The player's own vehicle from the garage, painted as he left it, at the back of the row
    // (the row faces toward the road's start, so nothing parked drives into it).
    const auto& garage = catalogue::garage();
    int chosen = SavedKeys::Carz.get();
    if (chosen < 0 || chosen >= static_cast<int>(garage.size()) || SavedKeys::costcarz.get(chosen) != 0)
        chosen = 0;
    Vec3 at = glm::mix(nearest->from, nearest->to, 0.86f) - right * kerb;
    at.y = 0.f;
    VehiclePlacement own{at, yaw, catalogue::garageBody(chosen)};
    own.rims = catalogue::garageRims(chosen);
    out.emplace_back(
        &buildVehicle(scene, garage[chosen].model, vehicleRootName(garage[chosen].model, "MyVehicle"), own));
    return out;
}

}  // namespace content
