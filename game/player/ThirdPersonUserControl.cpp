#include "game/player/ThirdPersonUserControl.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/SavedKeys.h"
#include "game/player/IKHandler.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/weapons.h"
#include "kits/touch/Input.h"
#include "kits/vehicles/ControlManager.h"

using bm::Vec3;
using bm::touch::Input;
using bm::vehicles::ControlManager;
using bm::vehicles::ControlMode;

namespace {

constexpr float kAirTimeScale = 0.8f;
constexpr float kAutoSwingDelay = 0.8f;  // scaled seconds after the jump press
constexpr float kRestFieldOfView = 45.f;
constexpr float kSprintFieldOfViewLimit = 90.f;  // widening stops once past it, at 91
constexpr float kMeterDrainPerSecond = 2.f * 0.06f;

}  // namespace

void ThirdPersonUserControl::start() {
    if (bm::Camera* main = bm::Camera::main()) {
        m_Cam = &main->transform();
    } else {
        bm::Log::warning(
            "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
            "camera-relative controls.");
    }
    if (auto* character = getComponent<ThirdPersonCharacter>()) m_Character = character;
    weaponz_ = getComponent<weapons>();
    totalbtn = weaponz_ ? weaponz_->buttonCount() : 0;
}

void ThirdPersonUserControl::update() {
    // Seated in a vehicle the hero neither jumps nor falls: the vehicle takes the controls and
    // only the on-screen buttons follow the driving state.
    if (seated()) {
        // The way in ran the air handling (his animator reports no ground until he sits): its
        // slow motion ends as he sits down.
        if (groundnow1) {
            groundnow1 = false;
            bm::Time::setTimeScale(1.f);
        }
        if (controlMode() == ControlMode::Touch) handleDriving();
        return;
    }
    if (!m_Jump) {
        const ControlMode mode = controlMode();
        if (mode == ControlMode::Simple)
            m_Jump = Input::getButtonDown("Jump");
        else if (mode == ControlMode::Touch)
            readTouchControls();
    }
    m_Character->Roll = Input::getButtonDown("Roll");
    if (Input::getButton("Sprint")) return;
    narrowCamera();
}

ControlMode ThirdPersonUserControl::controlMode() {
    if (const ControlManager* controls = ControlManager::instance()) return controls->controlMode;
    // A scene without the vehicle kit's controller still plays, in the mode a new one would
    // start in.
    if (!fallbackMode_) {
        fallbackMode_ = ControlManager::defaultControlMode();
        bm::Log::warning(gameObject().name() +
                         ": no vehicle control manager in the scene; controls read in mode " +
                         std::to_string(static_cast<int>(*fallbackMode_)));
    }
    return *fallbackMode_;
}

void ThirdPersonUserControl::narrowCamera() {
    bm::Camera* camera = pivotCamera();
    if (!camera || !runoff) return;
    if (camera->fieldOfView > kRestFieldOfView) camera->fieldOfView -= 1.f;
    if (camera->fieldOfView <= kRestFieldOfView) runoff = false;
}

void ThirdPersonUserControl::readTouchControls() {
    ThirdPersonCharacter& character = *m_Character;
    const bool pressed = Input::getButtonDown("Jump");
    if (character.m_IsGrounded) jumped = false;
    if (pressed) {
        if (Camplayer) Camplayer->swing = true;
        m_Jump = true;
        bm::Time::setTimeScale(kAirTimeScale);
        if (SavedKeys::firstswing.get() == 0) invoke(&ThirdPersonUserControl::AutoSwing, kAutoSwingDelay);
    }
    // Only a press after the button was let go in the air swings: holding it from the jump on
    // never does.
    character.Swing = jumped && !character.m_IsGrounded && pressed;
    if (!jumped && Input::getButtonUp("Jump")) jumped = true;

    // On a wall or a ceiling he is off the ground though his animator last reported it (the
    // crawl does not write "OnGround"): the air's buttons show there, jump and the air kick.
    const bool onSurface = character.CameraMode == CharacterCameraMode::Crawller;
    if (!onSurface && character.m_Animator && character.m_Animator->getBool("OnGround")) {
        if (!Input::getButton("Jump")) groundnow = true;
    } else {
        handleAir();
    }
    if (groundnow && groundnow1) handleLanding();
    if (jumped && weaponz_) weaponz_->setJumpSprite(weapons::kJumperArmed);
}

void ThirdPersonUserControl::handleAir() {
    if (weaponz_) {
        weaponz_->setButtonsActive(0, totalbtn - 1, false);
        weaponz_->setButtonActive(FireButton::PreviousGun, false);
        weaponz_->setButtonActive(FireButton::Superkick, true);
        weaponz_->setButtonActive(FireButton::Jump, true);
    }
    if (WeaponController* controller = WeaponController::ins.get()) controller->deactivateLaunchers();
    bm::Time::setTimeScale(kAirTimeScale);
    // Off the ground he is no longer on it: left set from standing, the landing would run at
    // take-off.
    groundnow = false;
    groundnow1 = true;
    if (weaponz_ && weaponz_->localcrosshair) weaponz_->localcrosshair->setActive(true);
}

void ThirdPersonUserControl::handleLanding() {
    if (Camplayer) {
        Camplayer->m_TiltAngle = 0.f;
        Camplayer->swing = false;
    }
    transform().setRotation(bm::Quaternion::identity);
    if (weaponz_) {
        weaponz_->setButtonsActive(0, totalbtn - 1, true);
        weaponz_->setButtonActive(FireButton::RocketFire, false);
        weaponz_->setButtonActive(FireButton::RocketFireLeft, false);
        weaponz_->setJumpSprite(weapons::kJumperGround);
    }
    if (WeaponController* controller = WeaponController::ins.get()) controller->deactivateLaunchers();
    releaseAim();
    bm::Time::setTimeScale(1.f);
    groundnow = false;
    groundnow1 = false;
    if (SavedKeys::firstswing.get() == 1) SavedKeys::firstswing.set(0);
}

void ThirdPersonUserControl::handleDriving() {
    if (weaponz_) {
        weaponz_->setButtonsActive(0, totalbtn - 1, true);
        weaponz_->setButtonActive(FireButton::GunFire, true);
        weaponz_->setButtonActive(FireButton::GunFireLeft, true);
    }
    // Seated, the hero does not aim; the vehicle's own weapon takes the buttons.
    releaseAim();
}

void ThirdPersonUserControl::releaseAim() {
    if (m_Character->m_Animator) m_Character->m_Animator->setBool("shootchk", false);
    if (IKHandler* hands = getComponent<IKHandler>()) hands->ikActive = false;
    if (WeaponController* controller = WeaponController::ins.get()) controller->shootmode = false;
}

bool ThirdPersonUserControl::seated() const {
    const ControlManager* controls = ControlManager::instance();
    return controls && controls->driving;
}

void ThirdPersonUserControl::fixedUpdate() {
    if (seated()) return;
    const float h = Input::getAxis("Horizontal");
    const float v = Input::getAxis("Vertical");
    const bool crouch = Input::getKey(bm::Key::C);

    if (m_Cam) {
        m_CamForward = bm::Vector3::normalized(m_Cam->forward() * Vec3(1.f, 0.f, 1.f));
        m_Move = v * m_CamForward + h * m_Cam->right();
    } else {
        // No camera to steer by: the joystick steers along the world's axes.
        m_Move = v * bm::Vector3::forward + h * bm::Vector3::right;
    }
    if (Input::getKey(bm::Key::LeftShift)) m_Move *= 0.5f;

    if (Input::getButton("Sprint")) {
        // Straight along the camera at full speed, whatever the joystick says.
        m_Move = m_CamForward;
        sprint(bm::Time::deltaTime());
    } else {
        m_Move *= 0.75f;
        walk(v);
    }
    const bool dock = Input::getButton("Dock");
    m_Character->Move(m_Move, crouch, m_Jump, dock);
    m_Jump = false;
}

void ThirdPersonUserControl::sprint(float stepTime) {
    setSprintThingsActive(true);
    if (bm::Camera* camera = pivotCamera(); camera && camera->fieldOfView <= kSprintFieldOfViewLimit)
        camera->fieldOfView += 1.f;
    setSpeedEffectActive(true);
    runoff = true;
    ThirdPersonCharacter& character = *m_Character;
    if (character.m_Animator) character.m_Animator->setBool("OnGround", false);
    character.m_RunCycleLegOffset = 1.8f;
    character.m_MoveSpeedMultiplier = 2.f;
    character.m_AnimSpeedMultiplier = 2.f;
    // The meter only decides when the refill is offered; an empty one does not stop the sprint.
    if (Runfill) Runfill->setFillAmount(Runfill->fillAmount() - kMeterDrainPerSecond * stepTime);
}

void ThirdPersonUserControl::walk(float vertical) {
    if (bm::Camera* camera = pivotCamera();
        camera && vertical > 0.f && camera->fieldOfView > kRestFieldOfView)
        camera->fieldOfView -= 1.f;
    setSpeedEffectActive(false);
    ThirdPersonCharacter& character = *m_Character;
    character.m_RunCycleLegOffset = 0.2f;
    character.m_MoveSpeedMultiplier = 1.2f;
    character.m_AnimSpeedMultiplier = 1.2f;
    // The refill is a rewarded offer of the open world; missions never show it.
    const bool openWorld = SavedKeys::Category_.get() == 0;
    if (Runfill && Runfill->fillAmount() <= 0.f && openWorld && Run_adbtn) Run_adbtn->setActive(true);
    setSprintThingsActive(false);
}

void ThirdPersonUserControl::setSprintThingsActive(bool active) {
    for (const auto& thing : Sprintthings)
        if (thing) thing->setActive(active);
}

void ThirdPersonUserControl::setSpeedEffectActive(bool active) {
    if (!m_Character->pivottt) return;
    if (bm::Transform* effect = m_Character->pivottt->transform().getChild(0))
        effect->gameObject().setActive(active);
}

bm::Camera* ThirdPersonUserControl::pivotCamera() const {
    if (!m_Character || !m_Character->pivottt) return nullptr;
    return m_Character->pivottt->getComponentInChildren<bm::Camera>();
}

void ThirdPersonUserControl::AutoSwing() {
    if (SavedKeys::firstswing.get() == 0) SavedKeys::firstswing.set(1);
    m_Character->Swing = true;
    m_Jump = true;
    m_Character->Move(m_Move, Input::getKey(bm::Key::C), true, Input::getButton("Dock"));
    cancelInvoke(&ThirdPersonUserControl::AutoSwing);
}
