/*
 * Turns whoever drives into one DriveInput per physics step, passes it to the derived class's
 * drive(), and then reports the result to the VehicleAI. Once a frame, update() derives sound and
 * lamps from engineLoad() and the braking flag, which derived classes set through setBraking().
 * awake() must have found the Rigidbody, or the physics step does nothing.
 */
#include "kits/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "kits/vehicles/ControlManager.h"

namespace bm::vehicles {

namespace {
constexpr float kMsToKmh = 3.6f;
}

// Copies the set-up only. The cached components, input, braking flag and playerDriving start
// fresh, so a copy finds its own body in awake() and reads its own engine volume.
VehicleController::VehicleController(const VehicleController& other)
    : Behaviour(other),
      engineSound(other.engineSound),
      idlePitch(other.idlePitch),
      maxPitch(other.maxPitch),
      hearingRange(other.hearingRange),
      brakeLights(other.brakeLights),
      headLights(other.headLights) {}

void VehicleController::awake() {
    body_ = getComponent<Rigidbody>();
    ai_ = getComponent<VehicleAI>();
}

float VehicleController::forwardSpeed() const {
    return body_ ? glm::dot(body_->velocity(), transform().forward()) : 0.f;
}

float VehicleController::speedKmh() const {
    return body_ ? Vector3::magnitude(body_->velocity()) * kMsToKmh : 0.f;
}

bool VehicleController::someoneDrives() const {
    return playerDriving || (ai_ && ai_->vehicleStatus == VehicleStatus::AI);
}

DriveInput VehicleController::gatherInput(float dt) {
    if (playerDriving) return controls_.smoothed(dt);
    DriveInput in;
    if (ai_ && ai_->vehicleStatus == VehicleStatus::AI) {
        // clamp would let a NaN through, so a non-finite input becomes 0; 1.7 becomes 1.
        in.throttle = std::isfinite(ai_->AIAccel) ? std::clamp(ai_->AIAccel, -1.f, 1.f) : 0.f;
        in.steer = std::isfinite(ai_->AISteer) ? std::clamp(ai_->AISteer, -1.f, 1.f) : 0.f;
        in.brake = ai_->AIBrake;
        return in;
    }
    // Parked: held where it stands.
    in.handbrake = true;
    in.brake = true;
    return in;
}

void VehicleController::fixedUpdate() {
    if (!body_) return;
    const float dt = Time::deltaTime();
    input_ = gatherInput(dt);
    drive(input_, dt);
    // A vehicle without a VehicleAI still drives; it just has nowhere to report.
    if (!ai_) return;
    ai_->vehicleSpeed = speedKmh();
    reportGearbox(*ai_);
}

void VehicleController::update() {
    const bool driven = someoneDrives();
    if (AudioSource* sound = engineSound.get()) {
        // Read once, because the line below overwrites it: a volume of 0.8 heard at 0.5 plays at
        // 0.4, and reading that back would give 0.2 next frame.
        if (engineVolume_ < 0.f) engineVolume_ = sound->volume;
        const float heard = driven ? AudioListener::heardAt(transform().position(), hearingRange) : 0.f;
        sound->volume = engineVolume_ * heard;
        if (heard > 0.f && !sound->isPlaying()) {
            sound->loop = true;
            sound->play();
        } else if (heard <= 0.f && sound->isPlaying()) {
            sound->stop();
        }
        // At pitches 0.7 and 1.9, half load gives 1.3.
        sound->pitch = idlePitch + (maxPitch - idlePitch) * std::clamp(engineLoad(), 0.f, 1.f);
    }
    for (const auto& lamp : brakeLights)
        if (lamp && lamp->activeSelf() != (driven && braking_)) lamp->setActive(driven && braking_);
    const ControlManager* manager = ControlManager::instance();
    const bool lit = driven && (!manager || manager->headlights);
    for (const auto& lamp : headLights)
        if (lamp && lamp->activeSelf() != lit) lamp->setActive(lit);
}

}  // namespace bm::vehicles
