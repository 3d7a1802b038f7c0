#pragma once
// The drawn parts of each vehicle model: the body, the doors (hinged at their front edge), the
// wheels, the lamps, and the moving parts (turret, rotors, the bike's leaning frame). Internal
// to the vehicle models.
#include <vector>

#include "content/vehicles/VehicleModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace content::vehicleparts {

struct Dims {
    float width = 1.8f, length = 4.4f, height = 1.45f;
    float wheelRadius = 0.34f, wheelWidth = 0.24f;
    float axleFront = 1.35f, axleRear = -1.35f;  // z of the axles
    float track = 0.78f;                         // x of the wheels from the centre line
};

Dims dimsOf(VehicleModel model);

struct Shell {
    bm::Ref<bm::Transform> door, door1;
    std::vector<bm::Ref<bm::Transform>> wheels;  // left front, right front, left rear, right rear ...
    std::vector<bm::Ref<bm::GameObject>> headLights, brakeLights;
    bm::Ref<bm::Transform> turret;
    std::vector<bm::Ref<bm::Transform>> rotors;
    bm::Ref<bm::Transform> leanPivot;
    // Shared by every painted part and by every wheel's hub: recolouring one repaints all.
    std::shared_ptr<bm::Material> paint, rims;
};

inline const bm::Vec4 kHubColour{0.7f, 0.72f, 0.75f, 1.f};
Shell buildShell(bm::Scene& scene, bm::GameObject& root, VehicleModel model, const Dims& d, bm::Vec4 paint,
                 bm::Vec4 rims = kHubColour);

}  // namespace content::vehicleparts
