#pragma once
// Drivetrain: a car's engine and gearbox as numbers, no physics. Each physics step the car
// hands it the throttle and the driven wheels' speed; it answers with the torque the wheels
// get, and keeps the engine speed, the gear and the progress of a gear change.
//
// Engine speed follows the wheels through the gears (clutch engaged) and never drops below
// idle, so a car starting from rest gets its idle torque, as if the clutch slipped. Past the
// rev limit the engine gives nothing. During a gear change the drive is cut. Gears: 0 is
// reverse, 1..n the forward gears; the automatic box changes up and down by engine speed, a
// manual one only on shiftUp()/shiftDown().
#include <vector>

namespace bm::vehicles {

struct DrivetrainSettings {
    float idleRPM = 900.f;
    float maxRPM = 6500.f;                                          // rev limit
    float peakTorqueRPM = 4200.f;                                   // where the curve tops out
    float peakTorque = 300.f;                                       // N m at the crank
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};  // forward gears
    float reverseRatio = 3.2f;
    float finalDrive = 3.7f;
    float shiftUpRPM = 6000.f;
    float shiftDownRPM = 2500.f;
    float shiftSeconds = 0.2f;
    bool automatic = true;
};

class Drivetrain {
public:
    Drivetrain() = default;
    explicit Drivetrain(DrivetrainSettings settings) : settings_(std::move(settings)) {}

    // throttle 0..1 on the engine; wheelRPM of the driven wheels, signed (negative rolling
    // backwards). Returns the total torque for the driven wheels in N m, negative in reverse.
    float update(float throttle, float wheelRPM, float dt);

    // Engine torque at an engine speed with the throttle open: a hump from idle to the peak,
    // falling towards the rev limit, nothing past it.
    float torqueAt(float rpm) const;

    // Reverse is chosen at a standstill by the car; forward gear 1 likewise.
    void selectReverse();
    void selectForward();
    void shiftUp();
    void shiftDown();
    void setNeutral(bool on) { neutral_ = on; }

    int gear() const { return gear_; }
    bool neutral() const { return neutral_; }
    bool reversing() const { return gear_ == 0; }
    float rpm() const { return rpm_; }
    // 0..100: 100 when no change is under way.
    float powerShift() const { return powerShift_; }
    float ratio() const;
    const DrivetrainSettings& settings() const { return settings_; }
    DrivetrainSettings& settings() { return settings_; }

private:
    void beginShift(int gear);

    DrivetrainSettings settings_;
    int gear_ = 1;
    bool neutral_ = false;
    float rpm_ = 0.f;
    float powerShift_ = 100.f;
    float shiftLeft_ = 0.f;
};

}  // namespace bm::vehicles
