/*
 * Models the engine and gearbox as a small state machine advanced by update(). The gear ratio
 * turns wheel speed into engine speed, and the same ratio turns engine torque back into wheel
 * torque, its sign making reverse negative. A gear change takes effect at once, but starts a timer
 * that withholds torque until it has run out.
 */
#include "kits/vehicles/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace bm::vehicles {

float Drivetrain::ratio() const {
    if (gear_ == 0) return -settings_.reverseRatio;
    const auto& ratios = settings_.gearRatios;
    if (ratios.empty()) return 1.f;
    return ratios[static_cast<size_t>(std::clamp(gear_, 1, static_cast<int>(ratios.size())) - 1)];
}

float Drivetrain::torqueAt(float rpm) const {
    const DrivetrainSettings& s = settings_;
    if (rpm > s.maxRPM) return 0.f;
    // Keeping the peak above idle avoids a division by zero. With the defaults, 2550 rpm is
    // halfway up the rise and gives 0.9 of the peak, 270 N m; the rev limit gives 210.
    const float peak = std::max(s.peakTorqueRPM, s.idleRPM + 1.f);
    if (rpm <= peak) {
        const float f = std::clamp((rpm - s.idleRPM) / (peak - s.idleRPM), 0.f, 1.f);
        return s.peakTorque * (0.6f + 0.4f * (1.f - (1.f - f) * (1.f - f)));
    }
    const float f = std::clamp((rpm - peak) / std::max(s.maxRPM - peak, 1.f), 0.f, 1.f);
    return s.peakTorque * (1.f - 0.3f * f);
}

void Drivetrain::beginShift(int gear) {
    gear_ = gear;
    shiftLeft_ = settings_.shiftSeconds;
    powerShift_ = shiftLeft_ > 0.f ? 0.f : 100.f;
}

void Drivetrain::selectReverse() {
    // The car calls this every step while reverse is held; without the check the shift timer would
    // restart each time and torque would never return.
    if (gear_ != 0) beginShift(0);
}

void Drivetrain::selectForward() {
    if (gear_ == 0) beginShift(1);
}

void Drivetrain::shiftUp() {
    if (gear_ < static_cast<int>(settings_.gearRatios.size())) beginShift(gear_ + 1);
}

void Drivetrain::shiftDown() {
    if (gear_ > 1) beginShift(gear_ - 1);
}

float Drivetrain::update(float throttle, float wheelRPM, float dt) {
    const DrivetrainSettings& s = settings_;
    throttle = std::isfinite(throttle) ? std::clamp(throttle, 0.f, 1.f) : 0.f;
    if (!std::isfinite(wheelRPM)) wheelRPM = 0.f;
    const float overall = ratio() * s.finalDrive;
    if (neutral_) {
        // Free revving: the engine runs up with the throttle and falls back to idle.
        const float target = s.idleRPM + throttle * (s.maxRPM - s.idleRPM);
        rpm_ += (target - rpm_) * std::min(dt * 3.f, 1.f);
        return 0.f;
    }
    rpm_ = std::max(s.idleRPM, std::fabs(wheelRPM * overall));
    if (shiftLeft_ > 0.f) {
        shiftLeft_ = std::max(shiftLeft_ - dt, 0.f);
        powerShift_ = s.shiftSeconds > 0.f ? 100.f * (1.f - shiftLeft_ / s.shiftSeconds) : 100.f;
        return 0.f;
    }
    if (s.automatic && gear_ >= 1) {
        // The speed after an upshift must stay above shiftDownRPM or the box would hunt: with the
        // defaults, 6000 rpm in first becomes about 3818 in second, above 2500.
        if (rpm_ > s.shiftUpRPM && gear_ < static_cast<int>(s.gearRatios.size())) {
            shiftUp();
            return 0.f;
        }
        if (rpm_ < s.shiftDownRPM && gear_ > 1) {
            shiftDown();
            return 0.f;
        }
    }
    return torqueAt(rpm_) * throttle * overall;
}

}  // namespace bm::vehicles
