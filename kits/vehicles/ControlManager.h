#pragma once
// The vehicle kit's scene controller, one per gameplay scene: how the player's controls work
// (the control mode), whether the player sits in a vehicle (the driving flag), the get-in
// buttons, and the two operations own code calls: get in and get out.
//
// The control mode is simple (1: keyboard-style, a key gets into a vehicle) or touch (2:
// on-screen buttons, the get-in button sets the driving flag). Any other value a scene sets is
// kept and read as "neither". When the manager is created the mode comes from the setting
// "vehicles.controlMode" (1 or 2); without it every device gets touch, whose named buttons the
// keyboard and gamepads drive too.
//
// The driving flag is true exactly while the hero is seated: get in sets it when the get-in
// sequence has sat him down, get out clears it when he stands beside the vehicle again. Get in
// takes the vehicle whose get-in volume the hero stands in; get in while seated or on the way
// in, and get out while on foot or on the way out, do nothing. Each accepted call schedules
// "offchangecamera" 4 s later.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace bm::vehicles {

class OffScreenIndicator;
class VehicleComponents;
class VehicleCamera;
class VehicleEntry;

enum class ControlMode : int { Simple = 1, Touch = 2 };

class ControlManager : public Behaviour {
public:
    ControlManager() = default;
    ControlManager(const ControlManager& other);
    ~ControlManager() override;

    // The manager of the running scene, published when it is created; null when there is none.
    static ControlManager* instance() { return instance_; }

    // The mode a new manager starts in: the setting, else touch. A setting other than 1 or 2
    // is reported once and touch is used.
    static ControlMode defaultControlMode();

    ControlMode controlMode = defaultControlMode();
    bool driving = false;
    // Whether driven vehicles show their head lamps: the scene's day-night cycle switches them
    // (on at night); every vehicle of the scene follows at its next frame, the hero's and the
    // traffic's alike. Without a manager the lamps show whenever a vehicle is driven.
    bool headlights = true;

    // The get-in buttons: the first for vehicles of the world, the second for one called by
    // the phone. Both drive the control "GetIn".
    Ref<GameObject> getInButton;
    Ref<GameObject> getInButton1;
    // Shown while the hero sits in any vehicle (the pedals, the leave button), and besides
    // those in a car, bike or tank / in the helicopter.
    Ref<GameObject> seatedControls;
    Ref<GameObject> drivingControls;
    Ref<GameObject> helicopterControls;
    // The hero's camera rig (on foot) and the vehicle camera (seated) take turns.
    Ref<GameObject> playerCamera;
    Ref<VehicleCamera> vehicleCamera;
    Ref<OffScreenIndicator> offScreenIndicator;

    // What the game does around the kit: when the manager is created, and each time the hero
    // sits down or stands up (the seated weapon follows the driving state).
    std::function<void()> onCreated;
    std::function<void()> onSeatedChanged;

    // The hero's side of getting in and out; registered by it.
    VehicleEntry* entry() const { return entry_; }
    void setEntry(VehicleEntry* entry) { entry_ = entry; }

    void getIn();
    // Puts the hero into this vehicle wherever he stands (a car made for him by a mission).
    void getInto(VehicleComponents& vehicle);
    void getOut();
    // Scheduled by name: hands the off-screen indicator the camera now in use.
    void offchangecamera();

    void showGetInButton(bool second);
    void hideGetInButtons();
    void hideSecondGetInButton();

    // The entry's report that the hero sat down (true) or stood up (false).
    void seatedChanged(bool seated, bool helicopter);

    void awake() override;
    void update() override;

private:
    static ControlManager* instance_;
    VehicleEntry* entry_ = nullptr;
};

}  // namespace bm::vehicles
