#pragma once
// One street enemy of a fight. Enemies of a group circle the hero; on its turn (given by the
// group's EnemyManager) one winds up (its counter glow shows), walks in and punches, then
// backs off and circles again. It reacts to the hero's combat through his three enemy events:
// it freezes when he dashes at it, staggers and takes `damage` when his blow lands, and drops
// its wind-up when countered. Its health component calls Death().
//
// Directions are the enemy's own: forward approaches the hero, back retreats, right and left
// circle him.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/combat/EnemyEvent.h"

namespace bm {
class Animator;
class CharacterController;
class ParticleSystem;
}  // namespace bm
class CombatScript;
class DamageManager;
class EnemyManager;

class EnemyScript : public bm::Behaviour {
public:
    static constexpr float kBaseSpeed = 2.f;
    static constexpr float kApproachSpeed = 6.f;
    static constexpr float kRetreatSpeed = 3.f;
    static constexpr float kCircleDivisor = 1.5f;
    static constexpr float kPunchRange = 2.f;
    static constexpr float kRetreatDistance = 4.f;
    static constexpr float kShooterRange = 30.f;
    static constexpr float kWindUp = 0.2f;
    static constexpr float kRetreatPause = 1.4f;
    static constexpr float kStagger = 0.5f;
    static constexpr float kDampTime = 0.2f;

    bm::Ref<CombatScript> playerCombat;
    float moveSpeed = 1.f;
    bm::Vec3 moveDirection{0.f};
    bool isPreparingAttack = false;
    bool isMoving = false;
    bool isRetreating = false;
    bool isLockedTarget = false;
    bool isStunned = false;
    bool isWaiting = true;
    bm::Ref<bm::ParticleSystem> counterParticle;
    EnemyEvent OnDamage, OnRetreat;
    int damage = 20;
    bm::Ref<DamageManager> dm;
    // Hit and death sounds; one is picked at random each time. A police officer's list has at
    // least two: its health component plays the second when the officer's car is destroyed.
    std::vector<bm::ClipRef> deathSoundClips;
    bool shooter = false;       // shooter mode: fires instead of punching
    bool shooterdead = false;   // set on death; stops firing
    bool chaseshooter = false;  // not a member of an enemy group
    // The group this enemy belongs to (set by the group when it wakes); an enemy without one
    // marks itself unavailable in the most recently created group.
    bm::Ref<EnemyManager> group;

    EnemyScript();

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // --- the hero's events ---
    void OnPlayerHit(EnemyScript& target);
    void OnPlayerCounter(EnemyScript& target);
    void OnPlayerTrajectory(EnemyScript& target);

    // --- the group's orders ---
    void SetAttack();
    void SetRetreat();

    void MoveEnemy(bm::Vec3 direction);
    void StopMoving();
    void PrepareAttack(bool active);
    void Attack();
    // The punch's impact frame (an animation event).
    void HitEvent();
    void StopEnemyCoroutines();
    void Death();
    void waitt() { isPreparingAttack = false; }

    bool IsAttackable() const;
    bool IsPreparingAttack() const { return isPreparingAttack; }
    bool IsRetreating() const { return isRetreating; }
    bool IsLockedTarget() const { return isLockedTarget; }
    bool IsStunned() const { return isStunned; }
    bool dead() const { return dead_; }

    // A random clip of deathSoundClips on the enemy's audio source (none: nothing plays).
    void playDeathSound();

private:
    bm::Sequence prepareAttack();
    bm::Sequence retreat();
    bm::Sequence hitStun();
    bm::Sequence strafe();
    float distanceToHero() const;
    bm::Vec3 heroPosition() const;
    void stop(bm::SequenceHandle& handle);
    void reportNoGun();

    bm::Ref<bm::Animator> anim_;
    bm::Ref<bm::CharacterController> controller_;
    bm::SequenceHandle prepareSeq_, retreatSeq_, stunSeq_, strafeSeq_;
    float settledHeight_ = 0.f;
    bool dead_ = false;
    bool noGunReported_ = false;
};
