#pragma once
// The hero's input. It sits on the hero next to the character: every frame it reads the
// touch controls (jump, double jump for the rope swing, roll), runs the buttons and the slow
// motion while the hero is in the air and the landing that restores them; every physics step
// it builds the camera-relative move, runs the sprint with its meter and the camera's
// widening, and hands everything to the character's Move().
//
// A jump press is latched in m_Jump until the next physics step takes it; while it is
// latched the frame's touch handling is skipped. The control mode of the vehicle kit decides
// what is read: simple mode reads jumps only, touch mode everything.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/player/FreeLookCam.h"
#include "game/player/ThirdPersonCharacter.h"
#include "kits/vehicles/ControlManager.h"

class weapons;

class ThirdPersonUserControl : public bm::Behaviour {
public:
    // --- scene references ---
    bm::Ref<bm::GameObject> Run_adbtn;                  // the offer to refill the sprint meter
    bm::Ref<bm::Image> Runfill;                         // the sprint meter, fill 0 to 1
    std::vector<bm::Ref<bm::GameObject>> Sprintthings;  // shown only while sprinting
    bm::Ref<FreeLookCam> Camplayer;                     // the player camera rig

    // --- fetched at start ---
    bm::Ref<ThirdPersonCharacter> m_Character;
    bm::Ref<bm::Transform> m_Cam;  // the main camera; empty without one
    int totalbtn = 0;              // fire buttons of the hero's `weapons`

    // --- state ---
    bm::Vec3 m_CamForward{0.f};  // the camera's forward on the ground plane, normalised
    bm::Vec3 m_Move{0.f};        // world space, this physics step
    bool m_Jump = false;         // waits for the next physics step
    bool groundnow = false;      // on the ground with the jump button up
    bool groundnow1 = false;     // airborne since the last landing
    bool jumped = false;         // the jump button was let go in the air: the next press swings
    bool runoff = false;         // the sprint widened the camera and it still has to narrow

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // The swing that follows a jump by itself when the player does not swing (scheduled by
    // the jump press; the member pointer is its name).
    void AutoSwing();

private:
    void readTouchControls();
    void handleAir();
    void handleLanding();
    void handleDriving();
    bool seated() const;
    void sprint(float stepTime);
    void walk(float vertical);
    void setSprintThingsActive(bool active);
    void setSpeedEffectActive(bool active);
    void narrowCamera();
    // The camera on the character's pivot, whose field of view the sprint widens.
    bm::Camera* pivotCamera() const;
    // Arms down: no aiming pose, no hand placement, the weapon controller out of aiming.
    void releaseAim();

    // The vehicle kit's control mode: 1 simple, 2 touch, anything else reads nothing.
    bm::vehicles::ControlMode controlMode();

    bm::Ref<weapons> weaponz_;
    std::optional<bm::vehicles::ControlMode> fallbackMode_;  // without a control manager
};
