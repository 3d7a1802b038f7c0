#pragma once
// The vehicle kit's scene controller, one per gameplay scene: how the player's controls work
// (the control mode) and whether the player sits in a vehicle (the driving flag). The hero's
// input reads both every frame; getting into and out of a vehicle sets the flag.
//
// The control mode is simple (1: keyboard-style, a key gets into a vehicle) or touch (2:
// on-screen buttons, the get-in button sets the driving flag). Any other value a scene sets is
// kept and read as "neither". When the manager is created the mode comes from the setting
// "vehicles.controlMode" (1 or 2); without it every device gets touch, whose named buttons the
// keyboard and gamepads drive too.
#include "engine/core/Behaviour.h"

namespace bm::vehicles {

enum class ControlMode : int { Simple = 1, Touch = 2 };

class ControlManager : public Behaviour {
public:
    ControlManager() = default;
    ControlManager(const ControlManager& other) : Behaviour(other), controlMode(other.controlMode) {}
    ~ControlManager() override;

    // The manager of the running scene, published when it is created; null when there is none.
    static ControlManager* instance() { return instance_; }

    // The mode a new manager starts in: the setting, else touch. A setting other than 1 or 2
    // is reported once and touch is used.
    static ControlMode defaultControlMode();

    void awake() override;

    ControlMode controlMode = defaultControlMode();
    bool driving = false;

private:
    static ControlManager* instance_;
};

}  // namespace bm::vehicles
