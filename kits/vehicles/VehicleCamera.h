#pragma once
// VehicleCamera: the chase camera of the vehicle the hero drives, on its own camera object
// (active only while he drives). It sits `distance` behind and `height` above the target,
// looks down at `Angle` degrees, swings round behind the vehicle as it turns (faster the
// faster it goes), pulls back a little with speed, and while "LookBack" is held looks
// backwards from in front. "Mouse X" (the mouse with its right button, the right stick, the
// look area on screen) turns the view round the vehicle; it drifts back behind after a while.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicles/VehicleComponents.h"

namespace bm::vehicles {

class VehicleCamera : public Behaviour {
public:
    Ref<Transform> target;
    CameraViewSetting view;
    float followRate = 4.f;       // 1/s: how fast it swings behind
    float speedPullBack = 0.04f;  // extra distance per km/h

    // Puts the camera behind the target at once (at the start of a drive).
    void follow(Transform& vehicle, const CameraViewSetting& setting);
    void snap();

    float orbitYaw() const { return orbit_; }

    void lateUpdate() override;

private:
    float yaw_ = 0.f;
    float orbit_ = 0.f;
    float idle_ = 0.f;
};

}  // namespace bm::vehicles
