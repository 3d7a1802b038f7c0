#include "content/demo/DemoTrafficLeg.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "game/vehicles/AIVehicle.h"

namespace content {

using namespace bm;

namespace {

// Metres from the camera: a car this close fills part of the view; after kPatience seconds
// without one, a car as far as kFar will do.
constexpr float kNear = 25.f;
constexpr float kFar = 45.f;
constexpr double kPatience = 12.0;
constexpr float kFacing = 6.f;  // degrees off the view's centre: in the picture

// Degrees the view must turn (right positive) to face a point.
float turnTo(Vec3 point) {
    const Camera* cam = Camera::main();
    if (!cam) return 0.f;
    Vec3 fwd = cam->transform().forward(), to = point - cam->transform().position();
    fwd.y = to.y = 0.f;
    if (glm::length(fwd) < 1e-4f || glm::length(to) < 1e-4f) return 0.f;
    return Vector3::signedAngle(Vector3::normalized(fwd), Vector3::normalized(to), Vector3::up);
}

// The traffic car nearest the camera, when one drives within `range` of it.
const AIVehicle* carNear(float range) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const AIVehicle* best = nullptr;
    float bestDistance = range;
    for (const AIVehicle* car : findObjectsOfType<AIVehicle>()) {
        if (car->vehicleStatus != VehicleStatus::AI) continue;
        const float d = Vector3::distance(car->transform().position(), cam->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = car;
        }
    }
    return best;
}

}  // namespace

std::vector<AttractDemo::Step> trafficLeg() {
    auto range = std::make_shared<float>(kNear);
    return {
        {"traffic", 25,
         [range](RawInput& in) {
             *range = kNear;
             in.namedAxis("Vertical", 0.f);
         },
         [range](RawInput& in, double elapsed) {
             if (elapsed > kPatience) *range = kFar;
             const AIVehicle* car = carNear(*range);
             in.namedAxis("Mouse X",
                          car ? std::clamp(turnTo(car->transform().position()) / 20.f, -1.f, 1.f) : 0.f);
         },
         [range] {
             const AIVehicle* car = carNear(*range);
             return car && std::fabs(turnTo(car->transform().position())) < kFacing;
         }},
        {"", 1, [](RawInput& in) { in.namedAxis("Mouse X", 0.f); }, nullptr, [] { return true; }},
    };
}

}  // namespace content
