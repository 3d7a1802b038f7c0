/*
 * Takes damage off an object's health and, when none is left, runs the death steps for its tag.
 * Both ApplyDamage overloads lead to Dead, whose `nowapawn` flag lets one run through. Characters
 * go limp and are hidden after a delay by dummybodyz, while a vehicle is thrown by wreck and
 * destroyed by dummycarz, at once or after the hero has got out. The hero's death stops time and
 * reports the failure instead. The game manager is looked up for drops, sounds and progress, and
 * these are skipped when there is none.
 */
#include "game/combat/DamageManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/VehicleThrow.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/vehicles/AICharacterControl.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/police_Activated.h"
#include "game/weapons/WeaponController.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "kits/weapons/Launcher.h"
#include "kits/weapons/PoolSystem.h"

using namespace bm;

namespace {

constexpr size_t kWreckSound = 2;  // mysound: 0 coin, 1 health, 2 a vehicle destroyed
constexpr size_t kDyingClip = 1;   // the second death sound is the dying one

// Does nothing without an audio source or a clip, so callers need not test for either.
void play(GameObject& object, const ClipRef& clip) {
    if (auto* source = object.getComponent<AudioSource>(); source && clip) source->playOneShot(clip);
}

}  // namespace

DamageManager::DamageManager() {
    // The template arguments choose the message overload; the int overload is reached by direct
    // calls only.
    onMessage<DamageManager, weaponkit::DamageMessage>(std::string(weaponkit::kApplyDamage),
                                                       &DamageManager::ApplyDamage);
}

void DamageManager::awake() {
    maxHP = HP;
}

void DamageManager::warnOnce(Logged what, const std::string& text) {
    // Each kind of warning has its own bit, so one does not silence another: after kFewProps (2)
    // and kShortCrewSounds (8) `logged_` is 10, and both stay quiet from then on.
    if (logged_ & what) return;
    logged_ |= what;
    Log::warning(gameObject().name() + ": " + text);
}

GameManager* DamageManager::manager() {
    // Asked for afresh at each use instead of being stored; the result can be null and callers
    // test it.
    return liveGameManager("the death handling of " + gameObject().name(), noManagerLogged_);
}

// ---------------------------------------------------------------------------------------
// Damage

int DamageManager::minus(int hp, int damage) {
    // The subtraction is done in 64 bits because a negative damage heals: 2147483640 with a damage
    // of -100 stops at 2147483647 instead of turning negative.
    const int64_t left = static_cast<int64_t>(hp) - damage;
    return static_cast<int>(
        std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DamageManager::ApplyDamage(int damage) {
    if (HP < 0) return;
    HP = minus(HP, damage);
    // The death handling runs before the display is refreshed, so the slider or bar is set last,
    // from the final health.
    if (HP <= 0) Dead();
    if (compareTag("Player"))
        showSlider();
    else if (compareTag("Enemyfighter") || compareTag("Human"))
        showBar();
}

void DamageManager::ApplyDamage(const weaponkit::DamageMessage& message) {
    if (HP < 0) return;
    LatestHit = message.Owner;
    HP = minus(HP, message.Damage);
    if (HP <= 0) Dead();
    if (compareTag("Player")) {
        showSlider();
        if (heroeffectdamage) heroeffectdamage->setActive(true);
    } else if (compareTag("Enemyfighter")) {
        showBar();
    }
}

void DamageManager::showSlider() {
    if (!healthbar) return;
    // The slider gets the raw health, not a fraction: 30 health hit for 50 passes -20.
    if (auto* slider = healthbar->getComponent<Slider>()) slider->setValue(static_cast<float>(HP));
}

void DamageManager::showBar() {
    if (!healthbar) return;
    // A health above the one at creation (a spawner made it tougher) shows a full bar, and a
    // maxHP of 0 is never divided by.
    const float fraction = maxHP > 0
                               ? std::clamp(static_cast<float>(HP) / static_cast<float>(maxHP), 0.f, 1.f)
                               : (HP > 0 ? 1.f : 0.f);
    // 30 health out of a `maxHP` of 120 gives a width of 0.25.
    healthbar->transform().setLocalScale({fraction, 1.f, 1.f});
}

void DamageManager::hideBar() {
    if (!healthbar) return;
    if (Transform* parent = healthbar->transform().parent()) parent->gameObject().setActive(false);
}

// ---------------------------------------------------------------------------------------
// Death

void DamageManager::Dead() {
    if (nowapawn) return;
    // Set before any handler runs, so damage dealt during the handling cannot start it a second
    // time.
    nowapawn = true;
    if (compareTag("Vehicle")) {
        // Vehicles leave before showEffect because one the hero drives must not show its effect
        // until it is really wrecked.
        vehicleDeath();
        return;
    }
    showEffect();
    if (compareTag("Enemyfighter"))
        enemyDeath();
    else if (compareTag("Human"))
        pedestrianDeath();
    else if (compareTag("Player"))
        heroDeath();
}

void DamageManager::showEffect() {
    if (Effect) weaponkit::spawnEffect(*Effect, transform().position(), transform().rotation());
}

void DamageManager::enemyDeath() {
    Spawining();
    hideBar();
    if (auto* enemy = getComponent<EnemyScript>()) enemy->Death();
    ragdoll();
    if (auto* controller = getComponent<CharacterController>()) controller->setEnabled(false);
    // The bodies take the bones over: an animator still posing them would hold the corpse up.
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(false);
    if (blackcolour) wearDeadMaterials(true);
    invoke(&DamageManager::dummybodyz, kEnemyBodyDelay);
}

void DamageManager::pedestrianDeath() {
    hideBar();
    Spawining();
    // A walker may make his ragdoll only when it is needed.
    if (auto* walker = getComponent<AICharacterControl>()) walker->DisableRagdoll(true);
    ragdoll();
    // An agent that is disabled or off the navigation mesh is left untouched.
    if (auto* agent = getComponent<NavMeshAgent>(); agent && agent->enabled() && agent->isOnNavMesh()) {
        agent->isStopped = true;
        agent->speed = 0.f;
    }
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(false);
    auto* walker = getComponent<AICharacterControl>();
    // The test is for the count only; an empty second slot passes it and play then stays silent
    // without a warning.
    if (walker && walker->deathSoundClips.size() > kDyingClip)
        play(gameObject(), walker->deathSoundClips[kDyingClip]);
    else
        warnOnce(kNoPedestrianSound, "a pedestrian needs two death sounds; it dies silently");
    if (blackcolour) wearDeadMaterials(true);
    invoke(&DamageManager::dummybodyz, kPedestrianBodyDelay);
    releaseLockOns();
}

void DamageManager::heroDeath() {
    if (auto* animator = getComponent<Animator>()) animator->play("dead");
    if (auto* input = getComponent<ThirdPersonUserControl>()) input->setEnabled(false);
    // With the scale at 0, setTimeScaleKeepingPause changes nothing, so a combat sequence still
    // running cannot start time again behind the failure.
    Time::setTimeScale(0.f);
    if (GameManager* gm = manager()) gm->failing();
}

void DamageManager::ragdoll() {
    if (makeRagdoll) {
        // The maker is moved out before the call, so it may touch the field while it runs. A
        // moved-from std::function has no specified state, which is why the field is cleared
        // explicitly.
        const auto make = std::move(makeRagdoll);
        makeRagdoll = nullptr;  // once: a second death handling finds the bodies made
        make(gameObject());
    }
    // This has to follow the maker, so that bodies it has just built are released to the physics
    // as well.
    for (Rigidbody* body : gameObject().getComponentsInChildren<Rigidbody>(true)) body->setIsKinematic(false);
    for (Collider* collider : gameObject().getComponentsInChildren<Collider>(true))
        collider->setEnabled(true);
}

void DamageManager::wearDeadMaterials(bool skinnedOnly) {
    if (deadcfx.empty()) return;
    // A corpse changes only its skinned meshes, starting from this object; a wreck changes skinned
    // and plain meshes from the vehicle's root down. The whole material list is replaced, and an
    // empty `deadcfx` keeps the old look.
    GameObject& owner = skinnedOnly ? gameObject() : vehicleRoot();
    for (auto* r : owner.getComponentsInChildren<SkinnedMeshRenderer>(true)) r->materials = deadcfx;
    if (skinnedOnly) return;
    for (auto* r : owner.getComponentsInChildren<MeshRenderer>(true)) r->materials = deadcfx;
}

// ---------------------------------------------------------------------------------------
// Vehicles

bool DamageManager::heroDrives() const {
    // A root without an AIVehicle counts as not driven, so it is wrecked at once.
    const auto* driver = vehicleRoot().getComponent<AIVehicle>();
    return driver && driver->vehicleStatus == VehicleStatus::Player;
}

void DamageManager::vehicleDeath() {
    if (!heroDrives()) {
        showEffect();
        wreck();
        return;
    }
    // The hero sits in it: it is not destroyed under him, only no longer a target.
    releaseLockOns();
    // `nowapawn` is already set, so further hits on the driven vehicle do not start a second wait.
    startSequence(wreckWhenLeft());
}

Sequence DamageManager::wreckWhenLeft() {
    co_await waitUntil([this] { return !heroDrives(); });
    // The effect appears where the vehicle stands when the hero leaves it, not where its health
    // ran out.
    showEffect();
    wreck();
}

void DamageManager::wreck() {
    GameObject& vehicle = vehicleRoot();
    // The pickup is dropped before the throw, so it lies where the vehicle was destroyed.
    Spawining();
    const Transform& t = vehicle.transform();
    // The products are 1500000 along the vehicle's forward direction and 600000 along its own up
    // direction.
    throwVehicleOutOfTraffic(vehicle, t.forward() * kWreckPush * 50.f + t.up() * kWreckPush * 20.f);
    wearDeadMaterials(false);
    gameObject().sendMessage("OnDead");
    if (GameManager* gm = manager()) playWreckSound(*gm);
    invoke(&DamageManager::dummycarz, kWreckDelay);
    releaseLockOns();
}

void DamageManager::playWreckSound(GameManager& gm) {
    if (gm.mysound.size() <= kWreckSound || !gm.mysound[kWreckSound]) {
        warnOnce(kNoWreckSound, "the game manager has no third sound; the wreck is silent");
        return;
    }
    // The sound comes from the hero's audio source, so it does not depend on the vehicle, which is
    // removed after `kWreckDelay`.
    if (gm.Hero_Player) play(*gm.Hero_Player, gm.mysound[kWreckSound]);
}

void DamageManager::dummycarz() {
    GameManager* gm = manager();
    // The crew dies before the car goes, so their last sounds are heard.
    if (chasecar) killCrew(gm);
    GameObject& vehicle = vehicleRoot();
    vehicle.setActive(false);
    destroy(vehicle);
    // This component goes with the vehicle, so after the destroy only the local `gm` is used.
    if (gm && !gm->chaseActive) gm->ChasePoliceProgress();
}

void DamageManager::killCrew(GameManager* gm) {
    GameObject& car = vehicleRoot();
    // The car is taken out of the hero's SpawnCar list before it is destroyed, so no entry for it
    // is left behind.
    if (police_Activated* police =
            gm && gm->Hero_Player ? gm->Hero_Player->getComponent<police_Activated>() : nullptr)
        std::erase_if(police->SpawnCar, [&car](const Ref<GameObject>& c) { return c.get() == &car; });
    for (const Ref<GameObject>& officer : policeMan) {
        if (!officer) continue;
        // The officer stops fighting; his animator runs on so that he is seen to fall.
        if (auto* animator = officer->getComponent<Animator>()) animator->setTrigger("Death");
        auto* enemy = officer->getComponent<EnemyScript>();
        if (enemy) {
            // The fight is ended in three parts: the flag marks him dead, his running coroutines
            // are stopped, and the disabled script gets no more updates.
            enemy->shooterdead = true;
            enemy->StopEnemyCoroutines();
            enemy->setEnabled(false);
        }
        if (!enemy || enemy->deathSoundClips.size() <= kDyingClip || !enemy->deathSoundClips[kDyingClip]) {
            warnOnce(kShortCrewSounds, "a police officer needs two death sounds; it dies silently");
            continue;
        }
        const ClipRef& clip = enemy->deathSoundClips[kDyingClip];
        // An officer riding in the car would fall silent with it: he is left behind where he
        // sat for as long as his cry lasts.
        if (officer->transform().parent()) officer->transform().setParent(nullptr, true);
        play(*officer, clip);
        // His removal waits for the length of the clip: a cry of 1.5 s keeps him for 1.5 s.
        destroy(*officer, clip->length());
    }
}

void DamageManager::dummybodyz() {
    // The body is hidden, not destroyed, so references to it stay valid.
    gameObject().setActive(false);
    GameManager* gm = manager();
    if (gm && !gm->chaseActive) gm->ChasePoliceProgress();
}

// ---------------------------------------------------------------------------------------
// Drops and lock-ons

void DamageManager::Spawining() {
    GameManager* gm = manager();
    if (!gm) return;
    if (gm->SpawnProp.size() < 2) {
        warnOnce(kFewProps, "the game manager needs two SpawnProp pickups; nothing is dropped");
        return;
    }
    const Ref<GameObject>& prop = gm->SpawnProp[static_cast<size_t>(Random::range(0, 2))];
    // The pickup gets a fixed rotation, whatever way the dying object is turned.
    if (prop) instantiate(*prop, transform().position(), Quat(1.f, 0.f, 0.f, 0.f));
}

void DamageManager::releaseLockOns() {
    WeaponController* controller = WeaponController::ins.get();
    if (!controller) return;
    auto release = [controller](int index) {
        // An index outside the weapon list, such as -1, is ignored, and so is an empty slot.
        if (index < 0 || index >= static_cast<int>(controller->WeaponLists.size())) return;
        if (weaponkit::Launcher* launcher = controller->WeaponLists[static_cast<size_t>(index)].get())
            launcher->releaseTargetLock();
    };
    release(controller->CurrentWeapon);
    // Slot 0 is released as well as the current weapon, so a lock held there does not outlive the
    // target; when slot 0 is current it gets the call twice.
    release(0);
}
