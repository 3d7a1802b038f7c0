#pragma once
// The hero's hand-to-hand fighting. One attack command becomes a dash-and-strike at a random
// enemy of the current group: the hero turns to it and is tweened next to it while one of the
// four attacks plays, whose impact frame (HitEvent) lands the blow. The last enemy of a fight
// with 50 health or less is finished with a random attack in slow motion. While an enemy winds
// up, the counter command dodges the closest one and strikes back; a punch that lands instead
// costs the hero 50 health (DamageEvent). The hero is never moved by physics here: dash, turn
// and dodge are tweens, and his movement input is off while an attack, counter or hurt runs.
//
// No sequence here raises a time scale of 0 (a pause or a result panel stays put), and a
// beaten hero takes no attack or counter command.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/EnemyEvent.h"
#include "kits/shake/ShakePreset.h"

namespace bm {
class Animator;
class Camera;
}  // namespace bm
class EnemyManager;
class EnemyScript;
class ThirdPersonUserControl;

class CombatScript : public bm::Behaviour {
public:
    static constexpr float kNearFar = 40.f;
    static constexpr float kDash = 0.5f;
    static constexpr float kTurn = 0.4f;
    static constexpr float kStandOff = 0.95f;
    static constexpr int kLastHitHealth = 50;
    static constexpr float kLastHitHold = 0.01f;
    static constexpr bm::Vec3 kFinalBlowCamera{0.f, 3.5f, 0.f};
    static constexpr float kFinalBlowTimeScale = 0.5f;
    static constexpr float kFinalBlowSeconds = 2.f;  // real time
    static constexpr float kNearFov = 70.f, kFarFov = 45.f;
    static constexpr float kCounterReach = 2.f;
    static constexpr float kCounterSearch = 100.f;
    static constexpr float kDodge = 0.2f;
    static constexpr int kEnemyPunch = 50;
    static constexpr float kHurtLock = 0.2f;

    bm::Ref<EnemyManager> enemyManager;
    bm::Ref<ThirdPersonUserControl> movementi;
    bm::Ref<bm::GameObject> pivot_cam;
    bm::Ref<EnemyScript> lockedTarget;
    float attackCooldown = 0.5f;
    bool isAttackingEnemy = false;
    bool isCountering = false;
    EnemyEvent OnTrajectory, OnHit, OnCounterAttack;
    int animationCount = 0;
    std::vector<std::string> attacks;
    std::vector<bm::ClipRef> deathSoundClips;
    bm::shake::ShakePreset shakePreset;

    CombatScript();

    void start() override;

    // --- commands ---
    void OnAttack() { AttackCheck(); }
    void OnCounter() { CounterCheck(); }
    // --- animation events ---
    void HitEvent();
    void UIShakeOnce();
    // An enemy's punch landed.
    void DamageEvent();

    void AttackCheck();
    void Attack(EnemyScript* target, float distance);
    void AttackType(const std::string& attackTrigger, float cooldown, EnemyScript* target,
                    float movementDuration);
    void MoveTorwardsTarget(EnemyScript& target, float duration);
    void CounterCheck();
    EnemyScript* ClosestCounterEnemy() const;
    float TargetDistance(const EnemyScript* target) const;
    bm::Vec3 TargetOffset(const bm::Transform& target) const;
    bool isLastHit();
    void On_collide();
    void off_collide();

private:
    bm::Sequence attackSequence(float duration);
    bm::Sequence finalBlowSequence();
    bm::Sequence counterSequence(float window);
    bm::Sequence hurtSequence();
    void restart(bm::SequenceHandle& handle, bm::Sequence sequence);
    void setMovementInput(bool on);
    bool heroBeaten() const;
    void faceAtOnce(bm::Vec3 point);
    void setKickVolume(bool open);
    bm::Camera* camera() const;

    bm::Ref<bm::Animator> anim_;
    bm::SequenceHandle attackSeq_, counterSeq_, hurtSeq_;
};

// Sets the engine's time scale unless the game is paused (a scale of 0): a pause, a failure or
// a result panel stays as it is.
void setTimeScaleKeepingPause(float scale);
