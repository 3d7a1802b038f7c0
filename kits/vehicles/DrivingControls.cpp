/*
 * Merges axes and buttons into one driving request and eases its steering and throttle over time.
 * read() keeps no state, while smoothed() moves last_ towards each new reading, so each driver
 * needs its own object, called once per step with that step's dt.
 */
#include "kits/vehicles/DrivingControls.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "kits/touch/Input.h"

namespace bm::vehicles {

using touch::Input;

namespace {

constexpr float kSteerRate = 4.f;   // full lock in a quarter second
constexpr float kCentreRate = 6.f;  // back to straight a little faster
constexpr float kThrottleRate = 6.f;

float pair(const char* positive, const char* negative) {
    return (Input::getButton(positive) ? 1.f : 0.f) - (Input::getButton(negative) ? 1.f : 0.f);
}

float towards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

}  // namespace

DriveInput DrivingControls::read() {
    DriveInput in;
    // An axis and a button pressed together still give at most 1, and opposite ones cancel out.
    in.throttle =
        std::clamp(Input::getAxis("Vertical") + pair(controls::kAccelerate, controls::kReverse), -1.f, 1.f);
    in.steer = std::clamp(Input::getAxis("Horizontal") + pair(controls::kSteerRight, controls::kSteerLeft),
                          -1.f, 1.f);
    in.handbrake = Input::getButton(controls::kHandbrake);
    in.lift = pair(controls::kAscend, controls::kDescend);
    // Without a main camera the aim stays zero, which means nobody aims.
    if (const Camera* camera = Camera::main()) in.aim = camera->transform().forward();
    return in;
}

DriveInput DrivingControls::smoothed(float dt) {
    const DriveInput raw = read();
    // Reversing the steering also counts as centring until it crosses zero: from 0.5 towards -1 it
    // moves at 6 per second, then at 4 once past the middle.
    const bool centring = std::fabs(raw.steer) < std::fabs(last_.steer) || raw.steer * last_.steer < 0.f;
    last_.steer = towards(last_.steer, raw.steer, (centring ? kCentreRate : kSteerRate) * dt);
    last_.throttle = towards(last_.throttle, raw.throttle, kThrottleRate * dt);
    last_.handbrake = raw.handbrake;
    last_.lift = raw.lift;
    last_.aim = raw.aim;
    return last_;
}

}  // namespace bm::vehicles
