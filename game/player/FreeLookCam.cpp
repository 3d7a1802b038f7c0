/*
 * Moves the rig towards the hero and turns look input into two rotations: yaw on the rig, tilt on
 * its pivot child. `awake` finds the camera and pivot the other methods use. Angles build up in
 * `m_LookAngle` and `m_TiltAngle`, and the flags decide whether the hero is turned to them as
 * well.
 */
#include "game/player/FreeLookCam.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Cursor.h"
#include "engine/render/Camera.h"
#include "game/core/PlayerSettings.h"
#include "kits/touch/Input.h"

using bm::Mathf;
using bm::Quaternion;

void FreeLookCam::awake() {
    if (bm::Camera* camera = getComponentInChildren<bm::Camera>(true)) {
        m_Cam = &camera->transform();
        m_Pivot = camera->transform().parent();
        PlayerSettings::applyToCamera(*camera);
    }
}

void FreeLookCam::onEnable() {
    ins = this;
}

// Gives the pointer back, free and visible, once the rig no longer runs.
void FreeLookCam::onDisable() {
    bm::Cursor::setLockState(bm::CursorLockMode::None);
    bm::Cursor::setVisible(true);
}

void FreeLookCam::firstluk() {
    firstlook = false;
}

void FreeLookCam::update() {
    if (m_UpdateType == UpdateType::Update) followTarget(bm::Time::deltaTime());
    handleRotationMovement();
}

void FreeLookCam::lateUpdate() {
    if (m_UpdateType == UpdateType::LateUpdate) followTarget(bm::Time::deltaTime());
}

void FreeLookCam::fixedUpdate() {
    if (m_UpdateType == UpdateType::FixedUpdate) followTarget(bm::Time::deltaTime());
}

// Covers a share of the remaining gap per call: speed 1 at 1/60 s closes about 1.7 % of it. The
// clamp stops a long frame from overshooting the hero.
void FreeLookCam::followTarget(float deltaTime) {
    if (!m_Target) return;
    bm::Transform& rig = transform();
    rig.setPosition(
        bm::Vector3::lerp(rig.position(), m_Target->position(), Mathf::clamp01(m_MoveSpeed * deltaTime)));
}

void FreeLookCam::handleRotationMovement() {
    if (bm::Time::timeScale() <= 0.f) return;

    // The player's sensitivity and inverted look apply to every look source alike.
    x = PlayerSettings::lookX(bm::touch::Input::getAxis("Mouse X"));
    // While `laserlock` is set `y` is not read and keeps the value it held.
    if (!laserlock) y = PlayerSettings::lookY(bm::touch::Input::getAxis("Mouse Y"));

    m_LookAngle += x * m_TurnSpeed;
    m_TransformTargetRot = Quaternion::euler(0.f, m_LookAngle, 0.f);

    // With auto return the tilt follows the axis itself: y = 0.5 gives -22.5 degrees for a
    // `m_TiltMin` of 45, and y = 0 gives level. Otherwise it accumulates: y = 2 at turn speed 1.5
    // takes 3 degrees off, within -45 to 75.
    if (m_VerticalAutoReturn)
        m_TiltAngle = y > 0.f ? Mathf::lerp(0.f, -m_TiltMin, y) : Mathf::lerp(0.f, m_TiltMax, -y);
    else
        m_TiltAngle = Mathf::clamp(m_TiltAngle - y * m_TurnSpeed, -m_TiltMin, m_TiltMax);

    // First look is added to the pivot only, so the rig's yaw and the hero's facing do not change.
    m_PivotTargetRot = Quaternion::euler(m_TiltAngle, firstlook ? m_PivotEulers.y + 100.f : m_PivotEulers.y,
                                         m_PivotEulers.z);

    // `laserlock` goes before `chk`; if both are set, `chk` waits for the next frame. Each clears
    // itself, so a component that wants the turn to last must set it again every frame.
    if (laserlock) {
        m_Target->setRotation(Quaternion::euler(m_TiltAngle, m_LookAngle, m_PivotEulers.z));
        laserlock = false;
    } else if (chk) {
        m_Target->setRotation(Quaternion::euler(0.f, m_LookAngle, 0.f));
        chk = false;
    }
    // Comes last so that, while swinging, pitch is kept even if `chk` has just set the hero
    // upright.
    if (swing) m_Target->setRotation(Quaternion::euler(m_TiltAngle, m_LookAngle, m_PivotEulers.z));

    bm::Transform& rig = transform();
    if (m_TurnSmoothing > 0.f) {
        // A share of the remaining turn: smoothing 6 at 1/60 s covers a tenth per frame.
        const float t = m_TurnSmoothing * bm::Time::deltaTime();
        m_Pivot->setLocalRotation(Quaternion::slerp(m_Pivot->localRotation(), m_PivotTargetRot, t));
        rig.setLocalRotation(Quaternion::slerp(rig.localRotation(), m_TransformTargetRot, t));
    } else {
        m_Pivot->setLocalRotation(m_PivotTargetRot);
        rig.setLocalRotation(m_TransformTargetRot);
    }
}
