/*
 * Drives one enemy through state flags and timed sequences. The sequences set moveDirection,
 * isMoving and the state flags, and lateUpdate() passes the direction to MoveEnemy() each frame,
 * which walks, feeds the animator and starts the punch. EnemyManager calls SetAttack(), waits for
 * isPreparingAttack to drop and then calls SetRetreat(), so an attack that never lowers the flag
 * would hold up the whole group while the enemy stays active. A retreat ends by raising isWaiting
 * and starting strafe(), which sets the enemy circling again.
 */
#include "game/combat/EnemyScript.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/CombatScript.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/weapons/WeaponController1.h"
#include "kits/tween/Tweens.h"

using namespace bm;

namespace {

const Vec3 kForward{0.f, 0.f, 1.f}, kBack{0.f, 0.f, -1.f}, kRight{1.f, 0.f, 0.f}, kLeft{-1.f, 0.f, 0.f};

// The comparison is exact, so moveDirection has to hold one of the constants above unaltered; a
// scaled or blended direction would match no branch of MoveEnemy().
bool sideways(Vec3 d) {
    return d == kRight || d == kLeft;
}

}  // namespace

EnemyScript::EnemyScript() {
    onMessage("HitEvent", &EnemyScript::HitEvent);
}

void EnemyScript::start() {
    anim_ = getComponent<Animator>();
    controller_ = getComponent<CharacterController>();
    playerCombat = findObjectOfType<CombatScript>();
    if (playerCombat) {
        Log::info(playerCombat->gameObject().name());
        playerCombat->OnHit.addListener(*this, [this](EnemyScript& e) { OnPlayerHit(e); });
        playerCombat->OnCounterAttack.addListener(*this, [this](EnemyScript& e) { OnPlayerCounter(e); });
        playerCombat->OnTrajectory.addListener(*this, [this](EnemyScript& e) { OnPlayerTrajectory(e); });
    } else {
        Log::warning("enemy \"" + gameObject().name() + "\": no hero combat in the scene; it only circles");
    }
    strafeSeq_ = startSequence(strafe());
    // Local height at start, which lateUpdate() restores after each move.
    settledHeight_ = transform().localPosition().y;
    dm = getComponent<DamageManager>();
}

void EnemyScript::onDestroy() {
    if (!playerCombat) return;
    playerCombat->OnHit.removeListener(*this);
    playerCombat->OnCounterAttack.removeListener(*this);
    playerCombat->OnTrajectory.removeListener(*this);
}

// Without a hero this is the enemy's own position, so the distance is 0 and no walking direction
// towards him exists.
Vec3 EnemyScript::heroPosition() const {
    return playerCombat ? playerCombat->transform().position() : transform().position();
}

float EnemyScript::distanceToHero() const {
    return glm::length(heroPosition() - transform().position());
}

void EnemyScript::lateUpdate() {
    // A corpse is the ragdoll's: it neither turns to the hero nor is held at its height.
    if (dead_) return;
    Vec3 hero = heroPosition();
    // Levelled with the enemy so that it turns about the vertical axis only and does not tilt
    // towards a higher or lower hero.
    hero.y = transform().position().y;
    if (glm::length(hero - transform().position()) > 1e-4f) transform().lookAt(hero);
    MoveEnemy(moveDirection);
    Vec3 local = transform().localPosition();
    local.y = settledHeight_;
    transform().setLocalPosition(local);
    if (shooter && !shooterdead) {
        if (distanceToHero() < kShooterRange) {
            // The launcher's own rate decides how often this call really fires.
            StopMoving();
            if (auto* gun = getComponent<WeaponController1>())
                gun->LaunchWeapon();
            else
                reportNoGun();
        } else {
            shooter = false;
            // The wind-up flag stays up for two more seconds; waitt() then lowers it, which lets
            // the manager's turn loop go on.
            invoke(&EnemyScript::waitt, 2.f);
        }
    }
    // Cleared last, so a sequence that raises isWaiting has to start strafe() at once for it to be
    // noticed.
    isWaiting = false;
}

void EnemyScript::MoveEnemy(Vec3 direction) {
    moveSpeed = kBaseSpeed;
    if (direction == kForward) moveSpeed = kApproachSpeed;
    if (direction == kBack) moveSpeed = kRetreatSpeed;

    const bool moving = controller_ && glm::length(controller_->velocity()) > 0.f;
    const float dt = Time::deltaTime();
    const Vec3 unit = glm::length(direction) > 0.f ? glm::normalize(direction) : Vec3(0.f);
    if (anim_) {
        // Sign and size follow the speed: approaching gives 1 / (5 / 6) = 1.2, retreating -1 / (5
        // / 3) = -0.6, and circling 0 because its z is 0.
        anim_->setFloat("InputMagnitude", (moving ? 1.f : 0.f) * direction.z / (5.f / moveSpeed), kDampTime,
                        dt);
        anim_->setBool("Strafe", sideways(direction));
        anim_->setFloat("StrafeDirection", unit.x, kDampTime, dt);
    }
    if (!isMoving) return;

    Vec3 toHero = heroPosition() - transform().position();
    toHero.y = 0.f;
    // Standing on the hero gives no direction to walk in.
    const Vec3 t = glm::length(toHero) > 1e-4f ? glm::normalize(toHero) : Vec3(0.f);
    // Perpendicular to the line to the hero. Scaled by unit.x, 1 for kRight and -1 for kLeft, it
    // serves both ways round.
    const Vec3 p = Quaternion::angleAxis(90.f, Vector3::up) * t;
    Vec3 motion{0.f};
    if (direction == kForward)
        motion = t;
    else if (sideways(direction))
        motion = p * unit.x;
    else if (direction == kBack)
        motion = -transform().forward();
    // Circling runs at 2 / 1.5, about 1.33 units a second. The division comes after the animator
    // update, which uses the undivided speed.
    if (sideways(direction)) moveSpeed /= kCircleDivisor;
    if (controller_ && controller_->enabled()) controller_->move(motion * moveSpeed * dt);

    // From here on the enemy is on its turn: the flag stays up through the walk in, until the
    // punch lands or the attack is dropped.
    if (!isPreparingAttack) return;
    if (gameObject().name() == "shooter") {
        shooter = true;
    } else if (distanceToHero() < kPunchRange) {
        // Lowering isMoving makes the following frames return early, so the punch is triggered
        // once. isPreparingAttack stays up until HitEvent().
        StopMoving();
        const bool heroBusy = playerCombat && (playerCombat->isAttackingEnemy || playerCombat->isCountering);
        if (heroBusy)
            PrepareAttack(false);
        else
            Attack();
    }
}

void EnemyScript::reportNoGun() {
    // A shooter without its launcher controller is a wiring fault: it only holds its ground.
    if (noGunReported_) return;
    noGunReported_ = true;
    Log::warning(gameObject().name() + ": a shooter without WeaponController1 cannot fire");
}

void EnemyScript::StopMoving() {
    isMoving = false;
    moveDirection = Vec3(0.f);
    if (controller_ && controller_->enabled()) controller_->move(Vec3(0.f));
}

// Lowering the flag also halts the enemy and removes the glow, so callers that want it to move
// must set the direction afterwards.
void EnemyScript::PrepareAttack(bool active) {
    isPreparingAttack = active;
    if (active) {
        if (counterParticle) counterParticle->play();
        return;
    }
    StopMoving();
    if (counterParticle) {
        counterParticle->clear();
        counterParticle->stop();
    }
}

void EnemyScript::Attack() {
    tween::moveTo(transform(), transform().position() + transform().forward(), 0.5f);
    if (anim_) anim_->setTrigger("AirPunch");
}

// The hero is hurt only if he is neither countering nor attacking at the impact, but the flag
// drops in every case, which ends the attack.
void EnemyScript::HitEvent() {
    if (playerCombat && !playerCombat->isCountering && !playerCombat->isAttackingEnemy)
        playerCombat->DamageEvent();
    PrepareAttack(false);
}

void EnemyScript::stop(SequenceHandle& handle) {
    if (handle) stopSequence(handle);
    handle = {};
}

void EnemyScript::StopEnemyCoroutines() {
    PrepareAttack(false);
    if (isRetreating) stop(retreatSeq_);
    stop(prepareSeq_);
    stop(stunSeq_);
    stop(strafeSeq_);
}

// The lock lasts until OnPlayerHit() clears it; meanwhile the manager holds back this enemy's
// attack if its turn comes.
void EnemyScript::OnPlayerTrajectory(EnemyScript& target) {
    if (&target != this) return;
    StopEnemyCoroutines();
    isLockedTarget = true;
    PrepareAttack(false);
    StopMoving();
}

void EnemyScript::OnPlayerCounter(EnemyScript& target) {
    if (&target != this) return;
    PrepareAttack(false);
}

void EnemyScript::OnPlayerHit(EnemyScript& target) {
    if (&target != this) return;
    // Must precede the new stagger, since it stops whatever stunSeq_ holds. A second blow thus
    // restarts the 0.5 s instead of being cut short by the first one's timer.
    StopEnemyCoroutines();
    stunSeq_ = startSequence(hitStun());
    isLockedTarget = false;
    // Raised before the damage is applied, so listeners run while the health is still what it was
    // before the blow.
    OnDamage.invoke(*this);
    if (dm) dm->ApplyDamage(damage);
    // The blow may have ended this enemy: its death handling has run by now.
    if (auto* source = getComponent<AudioSource>(); source && !deathSoundClips.empty()) {
        source->clip =
            deathSoundClips[static_cast<size_t>(Random::range(0, static_cast<int>(deathSoundClips.size())))];
        source->play();
    }
    if (anim_) anim_->setTrigger("Hit");
    tween::moveTo(transform(), transform().position() - transform().forward() * 0.5f, 0.3f).setDelay(0.1f);
    StopMoving();
}

void EnemyScript::SetAttack() {
    isWaiting = false;
    prepareSeq_ = startSequence(prepareAttack());
}

void EnemyScript::SetRetreat() {
    StopEnemyCoroutines();
    retreatSeq_ = startSequence(retreat());
}

Sequence EnemyScript::prepareAttack() {
    // The flag goes up ahead of the first wait because the manager starts waiting for it to drop
    // right after SetAttack().
    PrepareAttack(true);
    co_await waitSeconds(kWindUp);
    moveDirection = kForward;
    isMoving = true;
}

// The enemy stands for 1.4 s, then backs away until it is more than 4 units from the hero.
// isRetreating covers only the walk, not the pause.
Sequence EnemyScript::retreat() {
    co_await waitSeconds(kRetreatPause);
    OnRetreat.invoke(*this);
    isRetreating = true;
    moveDirection = kBack;
    isMoving = true;
    co_await waitUntil([this] { return distanceToHero() > kRetreatDistance; });
    isRetreating = false;
    StopMoving();
    isWaiting = true;
    strafeSeq_ = startSequence(strafe());
}

Sequence EnemyScript::hitStun() {
    isStunned = true;
    co_await waitSeconds(kStagger);
    isStunned = false;
}

Sequence EnemyScript::strafe() {
    // The flag is only up within the frame it was set in (the late step clears it), so one
    // that is already up when the sequence starts is taken at once: a wait begun now would
    // first look in the next frame, after it was cleared.
    if (!isWaiting) co_await waitUntil([this] { return isWaiting; });
    (void)Random::range(0, 2);
    // The upper bound is exclusive, so the draw is 0 or 1: left or right.
    moveDirection = Random::range(0, 2) == 1 ? kRight : kLeft;
    isMoving = true;
    co_await waitSeconds(0.1);
    // The restarted sequence normally parks on isWaiting, so the chosen side is kept until the
    // next retreat ends.
    strafeSeq_ = startSequence(strafe());
}

void EnemyScript::Death() {
    shooterdead = true;
    // Also lowers isPreparingAttack, so a manager waiting on this enemy's attack is released.
    StopEnemyCoroutines();
    dead_ = true;
    // Looked up again here because an enemy can die before start() has fetched the controller.
    if (controller_ || (controller_ = getComponent<CharacterController>())) controller_->setEnabled(false);
    if (auto* animator = getComponent<Animator>()) animator->setTrigger("Death");
    playDeathSound();
    if (chaseshooter) return;
    // Being unavailable keeps the body from being picked again and lets the group's fight end once
    // no entry is available.
    if (EnemyManager* manager = group ? group.get() : EnemyManager::instance.get())
        manager->SetEnemyAvailiability(*this, false);
}

// False until start() has found the health component, and for an enemy without one.
bool EnemyScript::IsAttackable() const {
    return dm && dm->HP > 0;
}

void EnemyScript::playDeathSound() {
    auto* source = getComponent<AudioSource>();
    if (!source || deathSoundClips.empty()) return;
    const int pick = Random::range(0, static_cast<int>(deathSoundClips.size()));
    if (deathSoundClips[static_cast<size_t>(pick)])
        source->playOneShot(deathSoundClips[static_cast<size_t>(pick)]);
}
