/*
 * Turns one movement request into turning, jumping or falling, and animator parameters. Move()
 * runs the chain in a fixed order: ground check, steering, extra turn, grounded or airborne
 * handling, then the animator. The ground state it leaves behind decides whether onAnimatorMove()
 * may drive the body.
 */
#include "game/vehicles/ThirdPersonCharacter1.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/WalkingBody.h"

using namespace bm;

ThirdPersonCharacter1::ThirdPersonCharacter1() {
    onMessage("HitEvent", &ThirdPersonCharacter1::HitEvent);
}

void ThirdPersonCharacter1::start() {
    m_AudioSource = getComponent<AudioSource>();
    m_Animator = getComponent<Animator>();
    m_Rigidbody = getComponent<Rigidbody>();
    m_Capsule = getComponent<CapsuleCollider>();
    if (m_Capsule) {
        m_CapsuleHeight = m_Capsule->height();
        m_CapsuleCenter = m_Capsule->center();
    }
    m_StepCycle = 0.f;
    m_NextStep = 0.f;
    // Physics must not tip the capsule over; turning goes through the transform instead.
    if (m_Rigidbody) m_Rigidbody->setConstraints(FreezeRotation);
    // Kept because a jump shortens the working distance and falling needs the original.
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void ThirdPersonCharacter1::Move(Vec3 move, bool crouch, bool jump) {
    if (!m_Rigidbody) return;
    // Must come first: steering uses the ground normal, and the branch below uses m_IsGrounded.
    CheckGroundStatus();
    const WalkingBody::Steer s = WalkingBody::steer(transform(), move, m_GroundNormal);
    move = s.move;
    m_TurnAmount = s.turn;
    m_ForwardAmount = s.forward;
    ApplyExtraTurnRotation();
    if (m_IsGrounded)
        HandleGroundedMovement(crouch, jump);
    else
        HandleAirborneMovement();
    UpdateAnimator(move);
}

void ThirdPersonCharacter1::CheckGroundStatus() {
    m_IsGrounded = WalkingBody::groundBelow(transform().position(), m_GroundCheckDistance, m_GroundNormal);
    if (m_Animator) m_Animator->applyRootMotion = m_IsGrounded;
}

void ThirdPersonCharacter1::ApplyExtraTurnRotation() {
    WalkingBody::turnFaster(transform(), m_TurnAmount, m_ForwardAmount, m_StationaryTurnSpeed,
                            m_MovingTurnSpeed, Time::deltaTime());
}

void ThirdPersonCharacter1::HandleGroundedMovement(bool crouch, bool jump) {
    // A jump needs the animator to be in its "Grounded" state, so a request during another state
    // is dropped, not queued.
    if (!jump || crouch || !m_Animator || !m_Animator->isName("Grounded")) return;
    const Vec3 v = m_Rigidbody->velocity();
    // Only the vertical speed is replaced; the run's sideways speed carries into the jump.
    m_Rigidbody->setVelocity({v.x, m_JumpPower, v.z});
    m_IsGrounded = false;
    m_Jumping = true;
    m_Animator->applyRootMotion = false;
    // A short probe keeps the next check from finding the ground he has just left.
    m_GroundCheckDistance = 0.1f;
}

void ThirdPersonCharacter1::HandleAirborneMovement() {
    m_GroundCheckDistance = WalkingBody::fall(*m_Rigidbody, m_GravityMultiplier, m_OrigGroundCheckDistance);
}

void ThirdPersonCharacter1::UpdateAnimator(Vec3 move) {
    if (!m_Animator) return;
    Animator& a = *m_Animator;
    const float dt = Time::deltaTime();
    // Damped over 0.1 s, so sudden changes of direction blend instead of snapping.
    a.setFloat("Forward", m_ForwardAmount, 0.1f, dt);
    a.setFloat("Turn", m_TurnAmount, 0.1f, dt);
    a.setBool("Crouch", m_Crouching);
    a.setBool("OnGround", m_IsGrounded);
    // Written only in the air, so the last value stays during the landing.
    if (!m_IsGrounded) a.setFloat("Jump", m_Rigidbody->velocity().y);
    if (m_IsGrounded)
        a.setFloat("JumpLeg", WalkingBody::jumpLeg(a.normalizedTime(), m_RunCycleLegOffset, m_ForwardAmount));
    const float speed = Vector3::magnitude(move);
    ProgressStepCycle(speed);
    // The multiplier applies only while walking on the ground; idle and airborne clips run at
    // normal speed.
    a.speed = (m_IsGrounded && speed > 0.f) ? m_AnimSpeedMultiplier : 1.f;
}

void ThirdPersonCharacter1::ProgressStepCycle(float speed) {
    // With a 0.02 s physics step and speed 1 the cycle grows by 0.02 per call; an interval of 0.5
    // then puts the next step at 0.52.
    if (Vector3::sqrMagnitude(m_Rigidbody->velocity()) > 0.f || speed > 0.f)
        m_StepCycle += Time::fixedDeltaTime() * speed;
    if (m_StepCycle > m_NextStep) m_NextStep = m_StepCycle + m_StepInterval;
}

void ThirdPersonCharacter1::onAnimatorMove() {
    if (!m_Animator || !m_Rigidbody) return;
    // In the air the velocity is left alone, or the animation would overwrite the jump and the
    // fall.
    if (m_IsGrounded)
        WalkingBody::followAnimation(*m_Rigidbody, m_Animator->deltaPosition(), m_MoveSpeedMultiplier,
                                     Time::deltaTime());
}

void ThirdPersonCharacter1::HitEvent() {
    Log::info("hit workkign!!!!!!!");
}
