#pragma once
// The player camera rig: the rig follows the hero, its pivot child tilts, the camera sits in
// the pivot. Dragging the look axes ("Mouse X", "Mouse Y" of the touch controls) turns it;
// five flags let other components turn and pitch the hero with it (swinging, aiming, the
// laser) or turn the view aside (first look).
//
// Follow runs at the rig's update moment (m_UpdateType); look runs in update(), and does
// nothing while the time scale is 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FreeLookCam : public bm::Behaviour {
public:
    enum class UpdateType { Update, LateUpdate, FixedUpdate };

    // The rig that became active last.
    static inline bm::Ref<FreeLookCam> ins;

    // --- scene values ---
    bm::Ref<bm::Transform> m_Target;  // the followed object (the hero)
    UpdateType m_UpdateType = UpdateType::LateUpdate;
    float m_MoveSpeed = 1.f;
    float m_TurnSpeed = 1.5f;
    float m_TurnSmoothing = 0.f;  // 0 = no smoothing
    float m_TiltMax = 75.f;
    float m_TiltMin = 45.f;
    bool m_VerticalAutoReturn = false;

    // --- state, some of it written by other components ---
    float m_LookAngle = 0.f;
    float m_TiltAngle = 0.f;  // set from outside: 0 on landing, -6 in rocket mode
    bm::Vec3 m_PivotEulers{0.f};
    bm::Quat m_PivotTargetRot = bm::Quaternion::identity;
    bm::Quat m_TransformTargetRot = bm::Quaternion::identity;
    bool laserlock = false;  // one frame: turn and pitch the hero to the camera
    bool chk = false;        // one frame: turn the hero to the camera's yaw
    bool swing = false;      // while set: the hero turns and pitches with the camera
    bool firstlook = false;  // while set: the view looks 100 degrees aside
    float x = 0.f;
    float y = 0.f;

    // Found when the rig is created: the camera among the children, and its parent.
    bm::Ref<bm::Transform> m_Cam;
    bm::Ref<bm::Transform> m_Pivot;

    void firstluk();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;

private:
    void followTarget(float deltaTime);
    void handleRotationMovement();
};
