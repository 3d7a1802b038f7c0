#pragma once
// A pedestrian's body: turns the walker's movement request into physics and animation, the
// way the hero's body does on foot, without his wall, rope, crawl, kick or camera parts. It
// sits on the pedestrian with a rigid body, a capsule collider, an animator and an audio
// source.
//
// On the ground the walk animation decides how far he goes and onAnimatorMove() copies the
// animated displacement into the rigid body's velocity; in the air the body falls under
// gravity and extra gravity. The walker calls Move() on the physics steps it acts on.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

class ThirdPersonCharacter1 : public bm::Behaviour {
public:
    float m_MovingTurnSpeed = 360.f;      // degrees/s at full forward speed
    float m_StationaryTurnSpeed = 180.f;  // degrees/s standing
    float m_JumpPower = 12.f;             // m/s
    float m_GravityMultiplier = 2.f;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1.f;
    float m_AnimSpeedMultiplier = 1.f;
    float m_GroundCheckDistance = 0.1f;  // m, changed at run time
    bm::Ref<bm::Rigidbody> m_Rigidbody;
    bm::Ref<bm::Animator> m_Animator;
    bool m_IsGrounded = false;
    float m_OrigGroundCheckDistance = 0.f;
    static constexpr float k_Half = 0.5f;
    float m_TurnAmount = 0.f;  // radians
    float m_ForwardAmount = 0.f;
    bm::Vec3 m_GroundNormal{0.f, 1.f, 0.f};
    float m_CapsuleHeight = 0.f;
    bm::Vec3 m_CapsuleCenter{0.f};
    bm::Ref<bm::CapsuleCollider> m_Capsule;
    bool m_Crouching = false;    // never set: a pedestrian does not crouch
    float m_StepInterval = 0.f;  // step-cycle distance between steps (scene)
    float m_StepCycle = 0.f;
    float m_NextStep = 0.f;
    bool m_Jumping = false;
    bm::Ref<bm::AudioSource> m_AudioSource;

    ThirdPersonCharacter1();

    // `move` is a world-space direction whose length is the requested speed (0 to 1).
    void Move(bm::Vec3 move, bool crouch, bool jump);
    // Receiver of the walk clip's animation event.
    void HitEvent();

    void start() override;
    void onAnimatorMove() override;

private:
    void CheckGroundStatus();
    void ApplyExtraTurnRotation();
    void HandleGroundedMovement(bool crouch, bool jump);
    void HandleAirborneMovement();
    void UpdateAnimator(bm::Vec3 move);
    void ProgressStepCycle(float speed);
};
