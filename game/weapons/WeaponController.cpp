/*
 * Turns the hero's buttons into weapon actions. The saved slot Gunz decides which weapon he has,
 * and slot n uses launcher n + 1, because launcher 0 is the laser's. update reads the buttons,
 * keeps the stance and ends by casting the view ray; fixedUpdate fires and drains the gauge for as
 * long as update leaves the shoot flag set. Aiming goes by a lock first, then the vehicle's
 * heading, then that ray. Methods that change weapon must write Gunz before they call
 * selectLauncher, which reads it back.
 */
#include "game/weapons/WeaponController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatScript.h"
#include "game/core/SavedKeys.h"
#include "game/player/FreeLookCam.h"
#include "game/player/IKHandler.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/weapons/GunRack.h"
#include "game/weapons/weapons.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "kits/touch/Input.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/weapons/TargetTags.h"

using namespace bm;
using bm::touch::Input;
using bm::weaponkit::Launcher;

WeaponController::WeaponController() {
    onMessage("laser", &WeaponController::laser);
}

void WeaponController::awake() {
    ins = this;
    if (auto* character = getComponent<ThirdPersonCharacter>()) cam = character->Cam;
    charanim = getComponent<Animator>();
    weaponz = getComponent<weapons>();
    // This count bounds the loops in showAllButtons and lasershoot, so buttons added after awake
    // are not reached by them.
    if (weaponz) totalbtn = weaponz->buttonCount();
}

void WeaponController::start() {
    weaponkit::configureLaunchers(WeaponLists, TargetTag, ShowCrosshair);
    combatsys = getComponent<CombatScript>();
    gunselected = SavedKeys::Gunz.get();
    // The rack sits on the gun's launcher, not on the hero, and is called from here because that
    // object may still be asleep.
    if (const Launcher* gun = weaponkit::launcherAt(WeaponLists, kGun + 1))
        if (auto* rack = gun->getComponent<GunRack>()) rack->takeSavedGun();
}

// ---------------------------------------------------------------------------------------
// Launchers

Launcher* WeaponController::GetCurrentWeapon() const {
    return weaponkit::launcherAt(WeaponLists, CurrentWeapon);
}

void WeaponController::LaunchWeapon() {
    if (Launcher* launcher = GetCurrentWeapon()) {
        // Aim before the shot. On foot without a lock the aim uses the ray cast at the end of
        // update, so a shot from the button chain goes by the previous frame's view.
        aimAtView(*launcher);
        launcher->shoot();
    }
}

void WeaponController::LaunchWeapon(int index) {
    // This is a launcher index, not a slot, and it stays the current weapon after the shot.
    CurrentWeapon = index;
    LaunchWeapon();
}

void WeaponController::SwitchWeapon() {
    // Only CurrentWeapon moves here. Gunz is left alone, so the next selectLauncher returns to the
    // saved slot's launcher.
    CurrentWeapon = weaponkit::nextLauncherIndex(WeaponLists, CurrentWeapon);
    weaponkit::setActiveOnly(WeaponLists, CurrentWeapon);
    weaponkit::showOnly(WeaponLists, CurrentWeapon, HideNoUse);
}

void WeaponController::HideWeapon(GameObject& weapon, bool show) {
    weaponkit::showRenderers(weapon, show);
}

void WeaponController::deactivateLaunchers() {
    for (const auto& launcher : WeaponLists)
        if (launcher) launcher->gameObject().setActive(false);
}

void WeaponController::activateOnly(int index) {
    // Everything goes off first, so an index that names no launcher leaves none on. CurrentWeapon
    // must be set before GetCurrentWeapon, which reads it.
    deactivateLaunchers();
    CurrentWeapon = index;
    if (Launcher* launcher = GetCurrentWeapon()) launcher->gameObject().setActive(true);
}

bool WeaponController::seated() const {
    // Judged by the saved slot, not by the vehicle controls: Sitting_Weapon writes that slot, and
    // choosing any other ends it.
    return SavedKeys::Gunz.get() == kVehicleMissile;
}

void WeaponController::aimAtView(Launcher& launcher) const {
    // A seeker aims at what it has locked. Seated, the weapon points where the vehicle does:
    // the hero's own camera is left behind while he drives, and the driving camera looks down
    // at the road. On foot the shot goes where the view points (its ray's hit, or far ahead
    // along it), not along the arm.
    if (launcher.hasTarget()) return;
    Transform& muzzle = launcher.muzzleTransform();
    if (seated()) {
        // Lines the muzzle up with its parent again, clearing any turn that setForward gave it.
        muzzle.setLocalRotation(Quaternion::identity);
        return;
    }
    if (!cam) return;
    const Vec3 to = aimPoint() - muzzle.position();
    // Closer than half a metre a small shift of the point would swing the aim widely, and a zero
    // length cannot be normalized, so the muzzle keeps its last direction.
    if (glm::length(to) > 0.5f) muzzle.setForward(glm::normalize(to));
}

// True in exactly the two cases where aimPoint does not use the view ray: seated, or with a target
// locked. Keep the two methods in step.
bool WeaponController::aimsOffCentre() const {
    const Launcher* launcher = weaponkit::launcherAt(WeaponLists, SavedKeys::Gunz.get() + 1);
    return seated() || (launcher && launcher->hasTarget());
}

Vec3 WeaponController::aimPoint() const {
    // The order of the cases matters: a lock wins even when he is seated, and the view ray is used
    // only when neither applies.
    const Launcher* launcher = weaponkit::launcherAt(WeaponLists, SavedKeys::Gunz.get() + 1);
    if (launcher && launcher->hasTarget()) {
        const Vec3 from = launcher->muzzleTransform().position();
        // A point on the launcher's own aim direction, as far away as the target: with the target
        // 20 m from the muzzle, it lies 20 m along that direction, which need not be the target's
        // exact position.
        return from +
               launcher->aimDirection() * glm::length(launcher->target()->transform().position() - from);
    }
    if (seated()) {
        // Starts at the muzzle, or at the hero when the slot has no launcher, but runs along the
        // hero's forward, so the muzzle's own rotation does not affect it.
        const Transform& from = launcher ? launcher->muzzleTransform() : transform();
        return from.position() + transform().forward() * kSeatedAimDistance;
    }
    return myHit ? myHitPoint : MYRAY.getPoint(kFarAimDistance);
}

// ---------------------------------------------------------------------------------------
// Slots

void WeaponController::selectLauncher() {
    // Callers set Gunz first. Slot 0 picks launcher 1, slot 1 picks launcher 2, and launcher 0
    // stays with the laser.
    gunselected = SavedKeys::Gunz.get();
    activateOnly(gunselected + 1);
    if (Launcher* launcher = GetCurrentWeapon()) launcher->active = true;
}

void WeaponController::button(int index, bool show) {
    if (weaponz) weaponz->setButtonActive(index, show);
}

void WeaponController::showAllButtons() {
    for (int i = 0; i < totalbtn; ++i) button(i, true);
}

// The two groups are opposites: with gunMode false, 15 and 16 come on and the other seven go off.
// Buttons in neither list, such as 5, 6 and 9, keep their state.
void WeaponController::setModeButtons(bool gunMode) {
    for (int i : {10, 11, 13, 3, 4, 12, 0}) button(i, gunMode);
    for (int i : {15, 16}) button(i, !gunMode);
}

void WeaponController::setCameraTilt(float tilt) {
    if (FreeLookCam* rig = FreeLookCam::ins.get()) rig->m_TiltAngle = tilt;
}

void WeaponController::setLaserLock(bool on) {
    if (FreeLookCam* rig = FreeLookCam::ins.get()) rig->laserlock = on;
}

void WeaponController::Weapon_Gun() {
    SavedKeys::Gunz.set(kGun);
    setModeButtons(true);
    selectLauncher();
}

void WeaponController::Weapon_Rocket() {
    SavedKeys::Gunz.set(kRocket);
    setModeButtons(false);
    setCameraTilt(-6.f);
    selectLauncher();
}

void WeaponController::change_Weapon() {
    // Swaps gun and rocket. In any other slot, such as the vehicle missile, nothing is swapped and
    // the same launcher is selected again.
    const int slot = SavedKeys::Gunz.get();
    if (slot == kGun) {
        SavedKeys::Gunz.set(kRocket);
        setModeButtons(false);
    } else if (slot == kRocket) {
        SavedKeys::Gunz.set(kGun);
        setModeButtons(true);
    }
    if (SavedKeys::Gunz.get() == kRocket) setCameraTilt(-6.f);
    selectLauncher();
}

GameObject* WeaponController::heroBands() const {
    // Static, so the flag outlives the call: rocketStance asks for the bands every frame while the
    // rocket is held.
    static bool logged = false;
    GameManager* gm = liveGameManager("the hero's bands", logged);
    if (!gm) return nullptr;
    const int index = SavedKeys::bands.get();
    // The saved index need not fit this manager's list; out of range counts as having no bands,
    // and callers check for null.
    if (index < 0 || index >= static_cast<int>(gm->herobands.size())) return nullptr;
    return gm->herobands[static_cast<size_t>(index)].get();
}

void WeaponController::Sitting_Weapon() {
    const vehicles::ControlManager* controls = vehicles::ControlManager::instance();
    // No control manager counts as being on foot.
    Sitting_Weapon(controls && controls->driving);
}

void WeaponController::Sitting_Weapon(bool seated) {
    static bool logged = false;
    GameManager* gm = liveGameManager("showing the hero's gun", logged);
    // With no manager or an empty list the gun model is skipped, but the slot and the launcher
    // still change below.
    GameObject* aimGun = gm && !gm->AimGuns.empty() ? gm->AimGuns[0].get() : nullptr;
    if (seated) {
        SavedKeys::Gunz.set(kVehicleMissile);
        if (aimGun) aimGun->setActive(false);
    } else {
        // Getting out puts the gun in hand, whatever slot he had when he got in.
        SavedKeys::Gunz.set(kGun);
        button(10, true);
        button(11, true);
        button(15, false);
        button(16, false);
        if (aimGun) aimGun->setActive(true);
    }
    selectLauncher();
}

// ---------------------------------------------------------------------------------------
// The frame

void WeaponController::update() {
    if (punch_used) punch_used->text = std::to_string(heavypunch_use);
    // Taken afresh each frame, so the saved key rather than this field decides the slot.
    gunselected = SavedKeys::Gunz.get();
    weaponkit::setActiveOnly(WeaponLists, CurrentWeapon);

    firstButtonChain();

    // The flag alone does not fire: the animator must also have laserchk set and be in the laser
    // state, so no beam is shot before the pose is reached.
    if (beam && charanim && charanim->getBool("laserchk") && charanim->isName("laser"))
        if (Launcher* laserLauncher = weaponkit::launcherAt(WeaponLists, 0)) laserLauncher->shoot();
    // Kept out of the button chains, so letting go of the laser is noticed even while a button of
    // higher priority is held.
    if (Input::getButtonUp("Laser")) laserRelease();

    if (Input::getButtonDown("gunshoot")) {
        Log::info("fireeeNow");
        setLaserLock(true);
        if (FreeLookCam* rig = FreeLookCam::ins.get()) rig->firstlook = false;
        // The firing itself happens in fixedUpdate while this is set, so it follows the physics
        // step and not the frame rate.
        shoot = true;
    }
    if (Input::getButtonUp("gunshoot")) {
        shoot = false;
        Shootupp();
        const int slot = SavedKeys::Gunz.get();
        // The offer waits for the release, as firing does not look at the gauge. gaugeOf returns
        // null for slots without a gauge, so the last choice below is reached only by the rocket.
        if (Image* gauge = gaugeOf(slot); gauge && gauge->fillAmount() <= 0.f)
            showAdButtons(slot == kGun              ? bulletadbtn
                          : slot == kVehicleMissile ? carmissileadbtn
                                                    : missileadbtn);
    }

    secondButtonChain();
    rocketStance();
    // Comes last, so the ray starts from where the camera is after this frame's actions; aimPoint
    // reads the result until the next cast.
    castViewRay();
}

void WeaponController::fixedUpdate() {
    if (!shoot) return;
    if (Launcher* launcher = weaponkit::launcherAt(WeaponLists, gunselected + 1)) {
        aimAtView(*launcher);
        launcher->shoot();
    }
    // Applied again on each step, so the shooting stance holds as long as the button does;
    // Shootupp takes it down.
    gunshooton();
    // The drain goes by time held, not by shots: two seconds of fire take twice
    // kGaugeDrainPerSecond from the fill, whatever the launcher's rate.
    if (Image* gauge = gaugeOf(gunselected))
        gauge->setFillAmount(gauge->fillAmount() - kGaugeDrainPerSecond * Time::deltaTime());
}

void WeaponController::firstButtonChain() {
    // The order is the priority, with one action per frame: while WeaponShoot is held, the switch
    // and the laser are ignored. getButton repeats the call every frame the button is down.
    if (Input::getButton("WeaponShoot"))
        LaunchWeapon();
    else if (Input::getButton("WeaponSwitch"))
        SwitchWeapon();
    else if (Input::getButton("Laser"))
        lasershoot();
}

void WeaponController::secondButtonChain() {
    // A chain of its own, so one action from here can share a frame with one from
    // firstButtonChain.
    if (Input::getButton("Rock")) {
        Rocksmash();
    } else if (Input::getButton("Blackhole")) {
        holesmash();
    } else if (Input::getButtonDown("Shooton")) {
        gunshooton();
    } else if (Input::getButtonDown("combo")) {
        if (combatsys) combatsys->OnAttack();
        invoke(&WeaponController::rotationreset, 1.f);
    } else if (Input::getButton("carspawn")) {
        carspawned();
    } else if (Input::getButtonDown("wleft")) {
        // Reacts to the press alone, so one tap moves one gun however long it is held.
        cycleGun(-1);
    } else if (Input::getButtonDown("wright")) {
        cycleGun(+1);
    }
}

void WeaponController::cycleGun(int step) {
    // The shop's guns share the gun slot's launcher: on foot with the gun, the buttons switch
    // among the guns he owns.
    const Launcher* gun = weaponkit::launcherAt(WeaponLists, kGun + 1);
    if (GunRack* rack = gun ? gun->getComponent<GunRack>() : nullptr; rack && SavedKeys::Gunz.get() == kGun) {
        rack->cycle(step);
        // The rack changes what the launcher fires but does not wake its object, so that is done
        // here, even when cycle stayed at an end of the list.
        activateOnly(kGun + 1);
        holdGrips(kGun, false);
        return;
    }
    // A scene with no gun count (0) or a negative one still has the first gun.
    const int last = std::max(totalguns, 1) - 1;
    // With totalguns at 3, last is 2: a step of +1 from 2 stays at 2, and -1 from 0 stays at 0.
    gunselected = std::clamp(gunselected + step, 0, last);
    activateOnly(gunselected + 1);
    holdGrips(gunselected, false);
}

void WeaponController::holdGrips(int slot, bool rightOnly) {
    auto* hands = getComponent<IKHandler>();
    if (!hands || !weaponz) return;
    // A slot outside the list or an empty entry gives null, which clears the hand's target instead
    // of leaving it on the previous weapon.
    auto grip = [slot](const std::vector<Ref<GameObject>>& list) -> Transform* {
        if (slot < 0 || slot >= static_cast<int>(list.size()) || !list[static_cast<size_t>(slot)])
            return nullptr;
        return &list[static_cast<size_t>(slot)]->transform();
    };
    hands->rightHand = grip(weaponz->rhand);
    if (!rightOnly) hands->leftHand = grip(weaponz->lhand);
}

void WeaponController::setHandPlacement(bool on) {
    if (auto* hands = getComponent<IKHandler>()) hands->ikActive = on;
}

void WeaponController::rocketStance() {
    if (SavedKeys::Gunz.get() == kRocket) {
        if (GameObject* bands = heroBands()) bands->setActive(false);
        setHandPlacement(true);
        holdGrips(gunselected, false);
        // Remembers that the stance was on, so leaving it is handled once. Without this the branch
        // below would switch hand placement off every frame and undo what gunshooton sets for the
        // gun.
        once = true;
    } else if (once) {
        once = false;
        setHandPlacement(false);
        if (GameObject* bands = heroBands()) bands->setActive(true);
    }
}

void WeaponController::castViewRay() {
    // Cleared first, so without a camera or a hit aimPoint falls back to a far point along the
    // last ray.
    myHit = false;
    if (!cam) return;
    const Transform& view = cam->transform();
    MYRAY = Ray(view.position(), view.forward());
    // The camera looks over the hero's shoulder: his own colliders are not what it points at.
    for (const RaycastHit& hit : Physics::raycastAll(MYRAY.origin, MYRAY.direction, kViewRayLength,
                                                     Physics::kAllLayers, QueryTriggerInteraction::Ignore)) {
        // The first hit that is not the hero's is taken, so the point in view depends on
        // raycastAll giving the hits nearest first.
        if (hit.collider && weaponkit::isPartOf(hit.collider->gameObject(), &gameObject())) continue;
        myHit = true;
        myHitPoint = hit.point;
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Firing and the laser

void WeaponController::gunshooton() {
    // Runs on the Shooton press and on every physics step of firing, so each line sets a state
    // instead of toggling it.
    if (charanim) charanim->setBool("shootchk", shootmode);
    for (int i : {5, 6, 9}) button(i, true);
    const int slot = SavedKeys::Gunz.get();
    if (slot == kRocket) {
        button(15, true);
        button(16, true);
        setLaserLock(true);
    } else if (slot == kGun) {
        button(10, true);
        button(11, true);
    }
    activateOnly(gunselected + 1);
    if (slot != kVehicleMissile) {
        // Only the right hand is given a grip; the left keeps the target it had.
        holdGrips(gunselected, true);
        setHandPlacement(true);
    }
    if (weaponz && weaponz->localcrosshair) weaponz->localcrosshair->setActive(false);
    setCameraTilt(-6.f);
}

void WeaponController::Shootupp() {
    // Everything comes on first and the slot's exceptions go off afterwards; the other way round,
    // the hidden buttons would reappear.
    showAllButtons();
    button(9, false);
    deactivateLaunchers();
    const int slot = SavedKeys::Gunz.get();
    // The vehicle missile and the rocket stay out after the shot, while the gun's launcher sleeps
    // until it is next needed.
    if (slot == kVehicleMissile || slot == kRocket) activateOnly(gunselected + 1);
    if (weaponz && weaponz->localcrosshair) weaponz->localcrosshair->setActive(true);
    // For the rocket this lasts only until rocketStance, later in the same update, switches hand
    // placement on again.
    setHandPlacement(false);
    if (slot == kRocket) {
        for (int i : {13, 3, 4, 12, 0, 10, 11}) button(i, false);
        button(15, true);
        button(16, true);
        setCameraTilt(-6.f);
        setLaserLock(false);
    } else if (slot == kGun) {
        button(10, true);
        button(11, true);
        button(15, false);
        button(16, false);
        setLaserLock(false);
        setCameraTilt(0.f);
    }
}

void WeaponController::lasershoot() {
    // Called every frame the button is held. All buttons go off and only button 0 comes back, so
    // the order of the two steps matters.
    for (int i = 0; i < totalbtn; ++i) button(i, false);
    if (Launcher* laserLauncher = weaponkit::launcherAt(WeaponLists, 0))
        laserLauncher->gameObject().setActive(true);
    button(0, true);
    if (charanim) charanim->setBool("laserchk", true);
    // A kinematic body is not moved by forces or gravity, so he stays put during the stance;
    // laserRelease has to lift this.
    if (auto* body = getComponent<Rigidbody>()) body->setIsKinematic(true);
    setLaserLock(true);
}

void WeaponController::laserRelease() {
    // The counterpart of lasershoot: the buttons, animator flag, kinematic body, camera lock and
    // launcher object set there are all put back here, so a step added there needs its reverse
    // here.
    beam = false;
    if (charanim) charanim->setBool("laserchk", false);
    if (auto* body = getComponent<Rigidbody>()) body->setIsKinematic(false);
    if (FreeLookCam* rig = FreeLookCam::ins.get()) {
        rig->laserlock = false;
        rig->chk = true;
    }
    // The beam goes with the stance: its object off stops it drawing and its gauge draining.
    if (Launcher* laserLauncher = weaponkit::launcherAt(WeaponLists, 0))
        laserLauncher->gameObject().setActive(false);
    showAllButtons();
}

void WeaponController::rotationreset() {
    if (FreeLookCam* rig = FreeLookCam::ins.get()) rig->chk = true;
}

// ---------------------------------------------------------------------------------------
// Gauges

Image* WeaponController::gaugeOf(int slot) const {
    // Null for a slot without a gauge, for an unset gauge and for an object without an Image, so
    // callers check before using it.
    const GameObject* gauge = slot == kGun              ? BulletFill.get()
                              : slot == kVehicleMissile ? CarMissilefill.get()
                              : slot == kRocket         ? MissileFill.get()
                                                        : nullptr;
    return gauge ? gauge->getComponent<Image>() : nullptr;
}

void WeaponController::showAdButtons(const std::vector<Ref<GameObject>>& buttons) {
    for (const auto& b : buttons)
        if (b) b->setActive(true);
}
