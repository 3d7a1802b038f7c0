#pragma once
// VehicleEntry: the hero's side of getting into and out of vehicles, on the hero.
//
// While the hero stands in a get-in volume (tagged "HandleTrigger" or "HandleTrigger1", under
// a root with VehicleComponents) the control manager's get-in button shows (the second one for
// a vehicle called by the phone). Getting in starts when the control manager's get in is
// called (the button, or in the simple control mode the F key held) and runs a sequence:
// the hero walks to the door of the side he stands at, opens it, sits down, closes it; the
// NPC driver is pulled out as he arrives. Only then is the hero seated: the driving flag is
// set, the vehicle takes the player's controls and the vehicle camera takes over. Getting out
// runs it backwards and puts him down beside the same side. Bikes have no doors.
//
// While in a vehicle the hero's body is kinematic, his own colliders are off, the behaviours in
// `whileSeatedOff` (his locomotion) are disabled and he rides in the seat. A vehicle destroyed
// with him inside puts him down where it was.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleController.h"

namespace bm::vehicles {

class ControlManager;

class VehicleEntry : public Behaviour {
public:
    enum class State { OnFoot, GettingIn, Seated, GettingOut };

    std::vector<Ref<Behaviour>> whileSeatedOff;
    float walkSpeed = 3.f;  // m/s to the door, at most walkSecondsMax
    float walkSecondsMax = 0.8f;
    float doorSeconds = 0.25f;  // to open or close a door
    // Animator bools held while seated in a car, tank or helicopter, and on a bike.
    std::string seatParameter;
    std::string bikeSeatParameter;

    State state() const { return state_; }
    bool seated() const { return state_ == State::Seated; }
    // The vehicle being entered, driven or left; null on foot.
    VehicleComponents* vehicle() const { return vehicle_.get(); }
    VehicleController* controller() const { return controller_.get(); }
    VehicleKind kind() const { return kind_; }
    bool secondSide() const { return secondSide_; }
    // The vehicle whose get-in volume the hero stands in; null when none.
    VehicleComponents* candidate() const { return candidate_.get(); }

    // Called by the control manager; false when there is nothing to do. beginGetIn takes the
    // vehicle whose volume he stands in, or `vehicle` when given (from its first side).
    bool beginGetIn(VehicleComponents* vehicle = nullptr);
    bool beginGetOut();

    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    Sequence enterSequence();
    Sequence leaveSequence();
    Sequence walkTo(Vec3 position, Quat rotation);
    Sequence swingDoor(Transform* door, float yaw);
    float doorYaw() const;
    Transform* sideDoor();
    GameObject* sideVolume() const;
    Vec3 standingSpot() const;
    void freeze(bool frozen);
    void rideSeat();
    void setSeatPose(bool on);
    void sitDown();
    void standUp();
    void finishOnFoot();
    ControlManager* manager();
    void logOnce(const std::string& what);

    State state_ = State::OnFoot;
    Ref<VehicleComponents> candidate_;
    Ref<GameObject> candidateVolume_;
    Ref<VehicleComponents> vehicle_;
    Ref<VehicleController> controller_;
    VehicleKind kind_ = VehicleKind::Car;
    bool secondSide_ = false;
    Vec3 lastSeat_{0.f};
    bool keyReleased_ = true;  // F let go since the last get in or out
    struct Frozen {
        Ref<Behaviour> behaviour;
        bool wasEnabled = true;
    };
    std::vector<Frozen> frozen_;
    bool isFrozen_ = false;
    bool wasKinematic_ = false;
    bool hadRootMotion_ = false;
    std::vector<Ref<Behaviour>> collidersOff_;
    std::vector<std::string> logged_;
};

}  // namespace bm::vehicles
