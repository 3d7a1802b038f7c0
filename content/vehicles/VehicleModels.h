#pragma once
// The game's vehicles, made in code: low-poly but recognisable bodies with doors that open,
// wheels that turn and steer, head and brake lights, an engine sound, the get-in volumes, the
// seat and the vehicle camera's set-up, on the vehicle kit's controllers.
//
// A vehicle's root stands on the ground at its origin, facing +z. The first get-in volume
// ("HandleTrigger") and its door are on the left, the second on the right.
#include <string>

#include "engine/core/Scene.h"

namespace content {

enum class VehicleModel { Hatchback, Sedan, PoliceCar, Taxi, SportsCar, Motorbike, Tank, Helicopter };

struct VehiclePlacement {
    bm::Vec3 position{0.f};
    float yaw = 0.f;
    bm::Vec4 paint{0.8f, 0.1f, 0.1f, 1.f};
    bool asTemplate = false;                 // a template copied later (the phone's vehicles)
    bm::Vec4 rims{0.7f, 0.72f, 0.75f, 1.f};  // the wheels' hubs
};

bm::GameObject& buildVehicle(bm::Scene& scene, VehicleModel model, const std::string& name,
                             const VehiclePlacement& placement);

// The model of each parked reward vehicle, by vehicle number; names as the city gives them.
VehicleModel rewardVehicleModel(int number);
// The root name the vehicle kit knows a parked tank and helicopter by; others keep `name`.
std::string vehicleRootName(VehicleModel model, const std::string& name);

}  // namespace content
