#pragma once
// VehicleController: the base of the kit's car, bike, tank and helicopter controllers, on the
// vehicle's root next to its Rigidbody. Every physics step it takes the input of whoever
// drives and hands it to the vehicle's own physics (drive()):
//   - the player, while the kit has seated the hero in it (playerDriving);
//   - a traffic or chase driver, while the root's VehicleAI says AI;
//   - nobody otherwise: the vehicle stands with its brakes on.
// It writes the speed, the gearbox and the engine speed back to the VehicleAI for the driver
// and the HUD. Every frame the engine sound's pitch follows the engine speed (its volume the
// distance from the listener), the brake
// lights follow the brake, and the head lamps show while it is driven and the scene's
// ControlManager has its headlights on.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicles/DriveInput.h"
#include "kits/vehicles/DrivingControls.h"
#include "kits/vehicles/VehicleAI.h"

namespace bm::vehicles {

enum class VehicleKind { Car, Bike, Tank, Helicopter };

class VehicleController : public Behaviour {
public:
    ~VehicleController() override = default;

    virtual VehicleKind kind() const = 0;

    // Set by the kit while the hero sits in this vehicle.
    bool playerDriving = false;

    // Engine sound: a looping source whose pitch runs from idlePitch at idle to maxPitch at
    // the rev limit; quiet while nobody drives.
    Ref<AudioSource> engineSound;
    float idlePitch = 0.7f;
    float maxPitch = 1.9f;
    // Metres from the listener within which the engine is heard: fainter with the distance,
    // silent (not playing at all) beyond, so a street full of traffic is not one drone.
    float hearingRange = 40.f;
    // Shown while the vehicle brakes, and the lamps shown while someone drives it.
    std::vector<Ref<GameObject>> brakeLights;
    std::vector<Ref<GameObject>> headLights;

    // Forward speed in m/s (negative backwards).
    float forwardSpeed() const;
    float speedKmh() const;
    // Engine speed as a share of its range, 0 idle .. 1 rev limit.
    virtual float engineLoad() const = 0;
    bool isBraking() const { return braking_; }
    // The input handed to drive() in the last physics step.
    const DriveInput& lastInput() const { return input_; }

    void awake() override;
    void fixedUpdate() override;
    void update() override;

protected:
    VehicleController() = default;
    VehicleController(const VehicleController& other);

    // The vehicle's physics for one step.
    virtual void drive(const DriveInput& input, float dt) = 0;
    // The gearbox state for the VehicleAI; vehicles without a gearbox keep the defaults.
    virtual void reportGearbox(VehicleAI& /*ai*/) const {}

    Rigidbody* body() const { return body_.get(); }
    bool someoneDrives() const;
    void setBraking(bool on) { braking_ = on; }

private:
    DriveInput gatherInput(float dt);

    Ref<Rigidbody> body_;
    Ref<VehicleAI> ai_;
    DrivingControls controls_;
    DriveInput input_;
    bool braking_ = false;
    float engineVolume_ = -1.f;  // the engine sound's own volume, taken at the first frame
};

}  // namespace bm::vehicles
