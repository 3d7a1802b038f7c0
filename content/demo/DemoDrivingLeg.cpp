/*
 * Builds the scripted steps that walk the hero to a parked car, seat him, drive him off and let
 * him out. Each step pairs callbacks that feed RawInput with a condition that reads the game's
 * state through entry(), so progress is judged by what happened and not by what was pressed. The
 * drive step records the parked pose on entry, and its later callbacks steer and measure against
 * that record, so the order of the steps matters.
 */
#include "content/demo/DemoDrivingLeg.h"

#include "content/demo/DemoSteering.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleController.h"
#include "kits/vehicles/VehicleEntry.h"

namespace content {

using namespace bm;
using namespace bm::vehicles;

namespace {

constexpr float kBlock = 55.f;    // metres: a block and the crossing after it
constexpr float kLaneOut = 3.5f;  // metres out from the kerb, clear of the cars parked there
constexpr float kLookAhead = 12.f;

// Which way the road lies from a car parked at the kerb: away from the raised sidewalk.
Vec3 awayFromKerb(const Transform& car) {
    // Starting 0.08 m up and reaching 4 m to the car's right, the ray counts only colliders with
    // no rigidbody, so a neighbouring car with one is not taken for the kerb. With no such hit the
    // kerb is assumed to be on the left.
    const Vec3 from = car.position() + Vector3::up * 0.08f;
    RaycastHit hit;
    const bool kerbRight =
        Physics::raycast(from, car.right(), hit, 4.f, Physics::kAllLayers, QueryTriggerInteraction::Ignore) &&
        !hit.collider->attachedRigidbody();
    return kerbRight ? -car.right() : car.right();
}

VehicleEntry* entry() {
    const ControlManager* m = ControlManager::instance();
    return m ? m->entry() : nullptr;
}

// The get-in volume nearest the hero among the vehicles standing open.
Transform* nearestVolume() {
    // Distances are measured from the entry component's own transform, so without it there is
    // nothing to compare and the result is null.
    VehicleEntry* e = entry();
    if (!e) return nullptr;
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (VehicleComponents* v : findObjectsOfType<VehicleComponents>())
        for (GameObject* volume : {v->handleTrigger.get(), v->handleTrigger1.get()}) {
            if (!volume || !volume->activeInHierarchy()) continue;
            const float d = Vector3::distance(volume->transform().position(), e->transform().position());
            if (d < bestDistance) {
                bestDistance = d;
                best = &volume->transform();
            }
        }
    return best;
}

// The walk stick set so the hero heads for a point, whatever way the camera faces.
void walkTowards(RawInput& input, Vec3 point) {
    if (VehicleEntry* e = entry()) steerTowards(input, e->transform(), point);
}

void tap(RawInput& input, const char* control, double elapsed) {
    // Held for the first 0.1 s of the step, then reported as released on each later call.
    input.namedButtonEvent(control, elapsed < 0.1);
}

// Throttle on, steering for a line a lane out from where the car was parked.
void driveOut(RawInput& input, const Vec3& start, const Vec3& forward, const Vec3& side) {
    const VehicleEntry* e = entry();
    if (!e || !e->vehicle()) return;
    const Transform& car = e->vehicle()->transform();
    // Progress is measured along the parked heading, not the current one, so the aim slides along
    // a fixed line. At 20 m along, it lies 32 m ahead of the start and 3.5 m to the side.
    const float along = glm::dot(car.position() - start, forward);
    const Vec3 aim = start + forward * (along + kLookAhead) + side * kLaneOut;
    const Vec3 local = car.inverseTransformPoint(aim);
    // In the car's own space x is the sideways offset: 2 m to the right gives 0.5, and 4 m or more
    // gives full lock.
    input.namedAxis("Horizontal", std::clamp(local.x / 4.f, -1.f, 1.f));
    input.namedAxis("Vertical", 1.f);
}

}  // namespace

std::vector<AttractDemo::Step> drivingLeg() {
    struct Line {
        Vec3 start{0.f}, forward{0.f, 0.f, 1.f}, side{1.f, 0.f, 0.f};
    };
    // The callbacks run after this function has returned, so what they share is owned jointly
    // through shared pointers.
    auto line = std::make_shared<Line>();
    auto start = std::make_shared<Vec3>(0.f);
    // Straight-line distance from the recorded start; having no vehicle counts as not moved.
    auto carMoved = [start](float metres) {
        const VehicleEntry* e = entry();
        return e && e->vehicle() && Vector3::distance(e->vehicle()->transform().position(), *start) > metres;
    };
    return {
        {"", 30, nullptr,
         [](RawInput& in, double) {
             if (Transform* volume = nearestVolume()) walkTowards(in, volume->position());
         },
         [] { return entry() && entry()->candidate(); }},
        {"getin", 5,
         [](RawInput& in) {
             in.namedAxis("Horizontal", 0.f);
             in.namedAxis("Vertical", 0.f);
         },
         [](RawInput& in, double t) { tap(in, controls::kGetIn, t); },
         [] { return entry() && entry()->seated(); }},
        {"drive", 15,
         [start, line](RawInput&) {
             if (!entry() || !entry()->vehicle()) return;
             const Transform& car = entry()->vehicle()->transform();
             *start = car.position();
             *line = {car.position(), car.forward(), awayFromKerb(car)};
         },
         [line](RawInput& in, double) { driveOut(in, line->start, line->forward, line->side); },
         [carMoved] { return carMoved(kBlock); }},
        {"", 8,
         [](RawInput& in) {
             // Wheels straight while the throttle axis is pulled back; the next step centres that
             // axis before it presses the get-out button.
             in.namedAxis("Horizontal", 0.f);
             in.namedAxis("Vertical", -1.f);
         },
         nullptr,
         [] {
             const VehicleEntry* e = entry();
             // A missing controller counts as stopped, and so does rolling backwards, since the
             // speed is signed.
             return !e || !e->controller() || e->controller()->forwardSpeed() < 1.f;
         }},
        {"getout", 5, [](RawInput& in) { in.namedAxis("Vertical", 0.f); },
         [](RawInput& in, double t) { tap(in, controls::kGetOut, t); },
         [] { return entry() && entry()->state() == VehicleEntry::State::OnFoot; }},
    };
}

}  // namespace content
