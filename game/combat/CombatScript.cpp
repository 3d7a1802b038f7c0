/*
 * Runs the hero's attack and counter commands as tweens and timed sequences, with flags deciding
 * whether a command is taken. AttackCheck chooses `lockedTarget`, Attack the animation and the
 * camera's view, and AttackType starts the timed lock and the dash; a counter goes through
 * ClosestCounterEnemy and ends in that same Attack. The blow comes later, when HitEvent arrives
 * and OnHit passes the locked enemy to its listeners. `lockedTarget` is shared by this whole
 * chain, and the enemy can disappear between two steps, so later steps test it again.
 */
#include "game/combat/CombatScript.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/ThirdPersonUserControl.h"
#include "kits/shake/ShakeSystem.h"
#include "kits/tween/Tweens.h"

using namespace bm;

void setTimeScaleKeepingPause(float scale) {
    if (Time::timeScale() <= 0.f) return;
    Time::setTimeScale(scale);
}

CombatScript::CombatScript() {
    onMessage("HitEvent", &CombatScript::HitEvent);
    onMessage("UIShakeOnce", &CombatScript::UIShakeOnce);
    if (auto preset = shake::findPreset("Bump")) shakePreset = *preset;
}

void CombatScript::start() {
    anim_ = getComponent<Animator>();
    movementi = getComponent<ThirdPersonUserControl>();
    if (!pivot_cam)
        if (const auto* character = getComponent<ThirdPersonCharacter>()) pivot_cam = character->pivottt;
}

// --- queries ---

float CombatScript::TargetDistance(const EnemyScript* target) const {
    if (!target) return 0.f;
    return glm::length(target->transform().position() - transform().position());
}

// Gives the point on the line from the target to the hero that is `kStandOff` away from the
// target. With the target at the origin and the hero at x = 5, the dash ends at x = 0.95; a hero
// already that close stays where he is.
Vec3 CombatScript::TargetOffset(const Transform& target) const {
    const Vec3 from = target.position(), to = transform().position();
    const Vec3 way = to - from;
    const float length = glm::length(way);
    if (length <= kStandOff) return to;
    return from + way / length * kStandOff;
}

bool CombatScript::isLastHit() {
    // Without a group there is no last enemy, whatever was locked in an earlier fight.
    if (!lockedTarget || !enemyManager) return false;
    if (enemyManager->AliveEnemyCount() != 1) return false;
    return lockedTarget->dm && lockedTarget->dm->HP <= kLastHitHealth;
}

// Either sign is enough: no health left or the character's `dead` flag. A missing component does
// not count as beaten.
bool CombatScript::heroBeaten() const {
    const auto* health = getComponent<DamageManager>();
    const auto* character = getComponent<ThirdPersonCharacter>();
    return (health && health->HP <= 0) || (character && character->dead);
}

Camera* CombatScript::camera() const {
    if (!pivot_cam) return nullptr;
    if (auto* own = pivot_cam->getComponent<Camera>()) return own;
    return pivot_cam->getComponentInChildren<Camera>();
}

void CombatScript::faceAtOnce(Vec3 point) {
    // Standing on the point gives no way to face.
    if (glm::length(point - transform().position()) > 1e-4f) transform().lookAt(point);
}

void CombatScript::setMovementInput(bool on) {
    if (movementi) movementi->setEnabled(on);
}

// The old sequence has to stop first: its remaining steps would otherwise run in the middle of the
// new one, for instance giving movement input back too early.
void CombatScript::restart(SequenceHandle& handle, Sequence sequence) {
    if (handle) stopSequence(handle);
    handle = startSequence(std::move(sequence));
}

// --- the attack ---

void CombatScript::AttackCheck() {
    if (isAttackingEnemy || heroBeaten()) return;
    if (enemyManager) {
        if (enemyManager->AliveEnemyCount() == 0) {
            Attack(nullptr, 0.f);
            // With nobody left alive the strike plays in place, and the super-kick volume opens
            // 0.5 s into it. This is the only branch that schedules it.
            invoke(&CombatScript::On_collide, 0.5f);
            return;
        }
        lockedTarget = enemyManager->RandomEnemy();
        if (!lockedTarget) lockedTarget = enemyManager->RandomEnemy();
    } else {
        // No fight: the strike plays in place and keeps no target from an earlier fight.
        lockedTarget = nullptr;
    }
    Attack(lockedTarget.get(), TargetDistance(lockedTarget.get()));
}

void CombatScript::Attack(EnemyScript* target, float distance) {
    attacks = {"AirKick", "AirKick2", "AirPunch", "AirKick3"};
    // No target means a distance of 0, which counts as near. Near attacks step through the list,
    // so from a count of 0 the first is "AirKick2" and the fourth "AirKick"; a far attack leaves
    // the count alone and repeats the current entry.
    const bool near = distance < kNearFar;
    if (near) animationCount = (animationCount + 1) % static_cast<int>(attacks.size());
    const std::string trigger =
        isLastHit() ? attacks[static_cast<size_t>(Random::range(0, static_cast<int>(attacks.size())))]
                    : attacks[static_cast<size_t>(animationCount)];
    if (target) faceAtOnce(target->transform().position());
    AttackType(trigger, attackCooldown, target, kDash);
    if (Camera* cam = camera()) {
        // The near view is taken only from exactly `kFarFov`, while a far attack pulls down
        // anything wider. A view of 60 therefore stays at 60 for a near attack and becomes 45 for
        // a far one.
        if (near && cam->fieldOfView == kFarFov)
            cam->fieldOfView = kNearFov;
        else if (!near && cam->fieldOfView > kFarFov)
            cam->fieldOfView = kFarFov;
    }
}

void CombatScript::AttackType(const std::string& attackTrigger, float cooldown, EnemyScript* target,
                              float movementDuration) {
    if (anim_) anim_->setTrigger(attackTrigger);
    const bool last = isLastHit();
    restart(attackSeq_, attackSequence(last ? kLastHitHold : cooldown));
    if (last) startSequence(finalBlowSequence());
    if (target) {
        // The enemy is halted before the dash because the end point is worked out once, from where
        // he stands now; the tween does not follow him.
        target->StopMoving();
        MoveTorwardsTarget(*target, movementDuration);
    }
}

void CombatScript::MoveTorwardsTarget(EnemyScript& target, float duration) {
    // The Ref is what reveals a target destroyed by an OnTrajectory listener; the plain reference
    // could not show it.
    Ref<EnemyScript> held = &target;
    OnTrajectory.invoke(target);
    if (!held) return;  // a listener took it away
    const Vec3 at = target.transform().position();
    tween::lookAt(transform(), at, kTurn);
    faceAtOnce(at);
    tween::moveTo(transform(), TargetOffset(target.transform()), duration);
}

Sequence CombatScript::attackSequence(float duration) {
    setTimeScaleKeepingPause(1.f);
    // While this flag is up AttackCheck and CounterCheck refuse commands. With a duration of 0.5
    // it drops at 0.5 s and movement returns at about 0.51 s, so a new attack can start in
    // between; its restart then cancels the pending return of movement.
    isAttackingEnemy = true;
    setMovementInput(false);
    co_await waitSeconds(duration);
    isAttackingEnemy = false;
    setTimeScaleKeepingPause(1.f);
    co_await waitSeconds(0.01);
    setMovementInput(true);
}

Sequence CombatScript::finalBlowSequence() {
    if (pivot_cam) pivot_cam->transform().setLocalPosition(kFinalBlowCamera);
    setTimeScaleKeepingPause(kFinalBlowTimeScale);
    co_await waitRealtime(kFinalBlowSeconds);
    setTimeScaleKeepingPause(1.f);
}

// --- the counter ---

EnemyScript* CombatScript::ClosestCounterEnemy() const {
    if (!enemyManager) return nullptr;
    EnemyScript* best = nullptr;
    // Starting at `kCounterSearch` makes it the limit too: an attacker 100 or more away is never
    // the best one.
    float bestDistance = kCounterSearch;
    EnemyScript* first = nullptr;
    for (const EnemyStruct& e : enemyManager->allEnemies) {
        EnemyScript* enemy = e.enemyScript.get();
        if (!enemy) continue;  // destroyed: not in the group any more
        if (!first) first = enemy;
        if (!enemy->isPreparingAttack) continue;
        const float d = TargetDistance(enemy);
        if (d < bestDistance) {
            bestDistance = d;
            best = enemy;
        }
    }
    // Among enemies preparing at 8 and 3 the one at 3 wins. If the only one preparing is at 120,
    // the first existing enemy of the group is returned, even though he is not preparing.
    return best ? best : first;
}

void CombatScript::CounterCheck() {
    if (isCountering || isAttackingEnemy || heroBeaten()) return;
    if (!enemyManager || !enemyManager->AnEnemyIsPreparingAttack()) return;
    lockedTarget = ClosestCounterEnemy();
    if (!lockedTarget) return;
    OnCounterAttack.invoke(*lockedTarget);
    // OnCounterAttack listeners may clear or destroy the locked enemy, so he is tested again
    // before use.
    if (!lockedTarget) return;
    const float distance = TargetDistance(lockedTarget.get());
    // Beyond `kCounterReach` there is nothing to dodge: an enemy at 6 is attacked at once, one at
    // 1.5 gets the dodge first.
    if (distance > kCounterReach) {
        Attack(lockedTarget.get(), distance);
        return;
    }
    if (anim_) anim_->setTrigger("Dodge");
    tween::lookAt(transform(), lockedTarget->transform().position(), kDodge);
    // The dodge goes along the enemy's own facing, so a hero standing in front of him is carried
    // away from him.
    tween::moveTo(transform(), transform().position() + lockedTarget->transform().forward(), kDodge);
    restart(counterSeq_, counterSequence(kDodge));
}

Sequence CombatScript::counterSequence(float window) {
    isCountering = true;
    setMovementInput(false);
    co_await waitSeconds(window);
    // The enemy may be gone after the dodge; the null target with distance 0 then plays a strike
    // in place. Movement input is not restored here, because the attack sequence started by this
    // call does that.
    Attack(lockedTarget.get(), TargetDistance(lockedTarget.get()));
    isCountering = false;
}

// --- blows ---

void CombatScript::HitEvent() {
    // A strike in place has no locked enemy, and the impact frame comes well after the choice, so
    // this event can arrive with nobody to hit.
    if (!lockedTarget || !enemyManager || enemyManager->AliveEnemyCount() == 0) return;
    OnHit.invoke(*lockedTarget);
}

void CombatScript::UIShakeOnce() {
    if (auto* system = shake::ShakeSystem::current()) system->shakeAll(shakePreset);
}

void CombatScript::DamageEvent() {
    Log::info("player hittttttttttttttttttng!!!!!!!");
    // At the wheel or on a bike the hit costs health and plays its sound, but the driving pose is
    // not interrupted.
    if (anim_ && !anim_->getBool("DriveCar") && !anim_->getBool("DriveBike")) anim_->setTrigger("Hit");
    if (auto* source = getComponent<AudioSource>(); source && !deathSoundClips.empty()) {
        source->clip =
            deathSoundClips[static_cast<size_t>(Random::range(0, static_cast<int>(deathSoundClips.size())))];
        source->play();
    }
    if (auto* health = getComponent<DamageManager>()) health->ApplyDamage(kEnemyPunch);
    // A second punch restarts the lock instead of adding to it: punches at 0 s and 0.1 s give
    // movement back at 0.3 s.
    restart(hurtSeq_, hurtSequence());
}

Sequence CombatScript::hurtSequence() {
    setMovementInput(false);
    co_await waitSeconds(kHurtLock);
    setMovementInput(true);
}

// --- the super-kick window ---

void CombatScript::setKickVolume(bool open) {
    // The super-kick object is optional, and only its sphere collider is switched, not the object
    // itself.
    const auto* character = getComponent<ThirdPersonCharacter>();
    if (!character || !character->superkick) return;
    if (auto* sphere = character->superkick->getComponent<SphereCollider>()) sphere->setEnabled(open);
}

void CombatScript::On_collide() {
    setKickVolume(true);
    // The volume closes itself 0.1 s after opening, so each opening needs no other call to end it.
    invoke(&CombatScript::off_collide, 0.1f);
}

void CombatScript::off_collide() {
    setKickVolume(false);
}
