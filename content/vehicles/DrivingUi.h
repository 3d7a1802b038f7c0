#pragma once
// The vehicle kit's on-screen controls and cameras in a gameplay scene: the two get-in buttons
// (control "GetIn"), the seated panel (pedals "Accelerate" and "Reverse", steering buttons
// "SteerLeft" and "SteerRight", "LookBack", the seated weapon's "FIRE", which drives the fire
// button "gunshoot", and the leave button), the car panel
// ("Handbrake"), the helicopter panel ("Ascend", "Descend"), the vehicle camera and the
// off-screen arrow; all handed to the scene's control manager.
#include "engine/core/Scene.h"
#include "kits/vehicles/ControlManager.h"

namespace content {

// `controls` is the canvas of the on-screen controls; `getOut` the game manager's leave
// button, moved onto the seated panel; `playerCamera` the hero's camera rig.
void buildDrivingUi(bm::Scene& scene, bm::vehicles::ControlManager& manager, bm::GameObject& controls,
                    bm::GameObject* getOut, bm::GameObject& playerCamera);

}  // namespace content
