#pragma once
// VehicleComponents: what the kit reads on the root of every vehicle the hero can take: the
// get-in volumes, the doors, the seat, the vehicle camera's set-up, and the NPC driver who
// sits in it until the hero pulls him out. A car's or a bike's own component derives from it.
//
// The driver, every physics step (counted by this component itself, one in `interval`; an
// interval below 1 counts as 1): while `driving`, he is kept in the seat; once the kit has
// cleared `driving`, he is put down beside the car at `handleTrigger`, falls as a ragdoll
// (every body under him dynamic, every collider on), cries out (one of `deathSoundClips` on
// his audio source), is detached from the car and destroyed half a second later, and
// `driver` is cleared for good. A missing piece (volume, clips, audio source) is logged once
// and skipped.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "kits/vehicles/VehicleController.h"

namespace bm::vehicles {

// The vehicle camera's set-up for one vehicle.
struct CameraViewSetting {
    std::vector<Ref<Transform>> cameraViews;  // optional fixed views
    float distance = 5.f;                     // behind the vehicle, metres
    float height = 1.f;                       // above its origin, metres
    float Angle = 20.f;                       // degrees the camera looks down
};

class VehicleComponents : public Behaviour {
public:
    ~VehicleComponents() override = default;

    Ref<GameObject> handleTrigger;   // tagged "HandleTrigger"; where a thrown-out driver lands
    Ref<GameObject> handleTrigger1;  // tagged "HandleTrigger1"
    Ref<Transform> door;             // opened from a "HandleTrigger" volume
    Ref<Transform> door1;            // opened from a "HandleTrigger1" volume
    Ref<Transform> sitPoint;
    Ref<Transform> driver;
    bool Mobileobject = false;  // called by the phone: the second get-in button is offered
    CameraViewSetting cameraViewSetting;
    bool driving = true;  // the NPC driver is in the seat
    bool flipdoor = false;
    std::vector<ClipRef> deathSoundClips;
    int interval = 3;
    // The get-in volumes' colliders are on only while the hero is this close (metres): a
    // trigger that moves with a car costs every step, and a street full of traffic has many.
    // Whether a volume is open at all stays its object's active flag.
    float volumeRange = 20.f;

    // Bikes have no doors and are told apart from cars by their component.
    virtual bool isBike() const { return false; }

    // Physics steps this component has counted.
    long long physicsSteps() const { return steps_; }

    void fixedUpdate() override;

protected:
    VehicleComponents() = default;
    VehicleComponents(const VehicleComponents& other) = default;

private:
    void throwDriverOut(Transform& driver);
    void volumesFollowHero();
    void logOnce(const std::string& what);

    long long steps_ = 0;
    std::vector<std::string> logged_;
};

// How the kit handles a vehicle it is entering, by the root's name and component: "Tank" and
// "TankMobile(Clone)" are the tank, "Helicopter" and "Helicopter(Clone)" the helicopter, any
// other car root a car, a bike's root a bike. "TankMobile(Clone)" logs "TANKSSSSSS" and
// "Helicopter" logs "hrliiii".
VehicleKind vehicleKindFor(const std::string& rootName, bool bike);

}  // namespace bm::vehicles
