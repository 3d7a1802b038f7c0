/*
 * Runs the walking half of the hero's physics step and hands the result to the animator. Move()
 * checks for walls first, then probes the ground, steers, jumps or falls, fits the capsule and
 * last updates the animator, each stage reading the fields the one before it wrote. m_IsGrounded
 * links the two callbacks: the physics step sets it, and onAnimatorMove() turns animated
 * displacement into velocity only while it holds. start() must run first, since it fetches the
 * components and records the standing capsule.
 */
#include "game/player/ThirdPersonCharacter.h"

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WalkingBody.h"
#include "game/player/ThirdPersonUserControl.h"

using namespace bm;

void ThirdPersonCharacter::start() {
    m_Animator = getComponent<Animator>();
    m_Rigidbody = getComponent<Rigidbody>();
    m_Capsule = getComponent<CapsuleCollider>();
    m_AudioSource = getComponent<AudioSource>();
    // The standing size, kept because crouching halves the live capsule and standing up restores
    // it from here.
    m_CapsuleHeight = m_Capsule->height();
    m_CapsuleCenter = m_Capsule->center();

    // Physics may not tip him over; his turns are made on the transform.
    m_Rigidbody->setConstraints(FreezeRotation);
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
    DontCheckRope = false;
    myNormal = transform().up();
    // The feet lie this far below the hero's origin (the box collider is the feet reference).
    if (boxCollider) distGround = boxCollider->size().y * 0.5f - boxCollider->center().y;
    m_StepCycle = 0.f;
    m_NextStep = 0.f;
}

void ThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump, bool dock) {
    // Removal at OnDeath takes effect at the end of the frame; the steps left in that frame
    // must not move the hero either.
    if (dead) return;
    // Comes first because it can attach him to a surface or let him go, and so change the
    // CameraMode tested next.
    WallClimbCheck(jump, dock);
    if (CameraMode != CharacterCameraMode::Crawller) {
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
        if (m_Animator) {
            ScaleCapsuleForCrouching(crouch);
            PreventStandingInLowHeadroom();
        }
    } else {
        // World gravity is off on a surface, so this force holds him to it. Scaled by mass, it
        // gives the same acceleration to a body of any weight: the default gravity of 10 pulls at
        // 10 m/s² against myNormal.
        m_Rigidbody->addForce(-gravity * m_Rigidbody->mass() * myNormal);
    }
    UpdateAnimator(move);
}

void ThirdPersonCharacter::CheckGroundStatus() {
    m_IsGrounded = WalkingBody::groundBelow(transform().position(), m_GroundCheckDistance, m_GroundNormal);
    if (m_Animator) m_Animator->applyRootMotion = m_IsGrounded || m_Animator->isName("Swing");
}

void ThirdPersonCharacter::ApplyExtraTurnRotation() {
    WalkingBody::turnFaster(transform(), m_TurnAmount, m_ForwardAmount, m_StationaryTurnSpeed,
                            m_MovingTurnSpeed, Time::deltaTime());
}

void ThirdPersonCharacter::HandleGroundedMovement(bool crouch, bool jump) {
    if (!jump || crouch || !m_Animator || !m_Animator->isName("Grounded")) return;
    const Vec3 v = m_Rigidbody->velocity();
    m_Rigidbody->setVelocity({v.x, m_JumpPower, v.z});
    m_IsGrounded = false;
    m_Animator->applyRootMotion = false;
    // A short probe, so that the next step does not find the ground he is just leaving and cancel
    // the jump.
    m_GroundCheckDistance = 0.1f;
}

void ThirdPersonCharacter::HandleAirborneMovement() {
    m_GroundCheckDistance = WalkingBody::fall(*m_Rigidbody, m_GravityMultiplier, m_OrigGroundCheckDistance);
}

// Measures with the standing height even while the capsule is halved, so the answer is about
// standing up. With radius 0.3 and height 1.8, a sphere of radius 0.15 starts 0.15 above the
// body's position and travels 1.65, which brings its centre to 1.8.
bool ThirdPersonCharacter::CeilingAbove() const {
    const float radius = m_Capsule->radius();
    const Vec3 origin = m_Rigidbody->position() + Vector3::up * radius * k_Half;
    const float length = m_CapsuleHeight - radius * k_Half;
    RaycastHit hit;
    return Physics::sphereCast(origin, radius * k_Half, Vector3::up, hit, length, Physics::kAllLayers,
                               QueryTriggerInteraction::Ignore);
}

void ThirdPersonCharacter::ScaleCapsuleForCrouching(bool crouch) {
    if (m_IsGrounded && crouch) {
        // Halve only once: a height of 1.8 becomes 0.9 and must not shrink again on each further
        // step with crouch held.
        if (m_Crouching) return;
        m_Capsule->setHeight(m_Capsule->height() / 2.f);
        m_Capsule->setCenter(m_Capsule->center() / 2.f);
        m_Crouching = true;
        return;
    }
    // Crouch was released or he left the ground, but there is no room above: he stays crouched and
    // the capsule keeps its present size.
    if (CeilingAbove()) {
        m_Crouching = true;
        return;
    }
    m_Capsule->setHeight(m_CapsuleHeight);
    m_Capsule->setCenter(m_CapsuleCenter);
    m_Crouching = false;
}

void ThirdPersonCharacter::PreventStandingInLowHeadroom() {
    if (!m_Crouching && CeilingAbove()) m_Crouching = true;
}

void ThirdPersonCharacter::UpdateAnimator(Vec3 move) {
    if (!m_Animator) return;
    // While attached to a surface the crawl update drives the animator; none of the walking
    // update below applies there.
    if (CameraMode == CharacterCameraMode::Crawller) {
        UpdateCrawlAnimator();
        return;
    }
    Animator& a = *m_Animator;
    const float dt = Time::deltaTime();
    a.setBool("Crawl", false);
    a.setFloat("Forward", m_ForwardAmount, 0.1f, dt);
    a.setFloat("Turn", m_TurnAmount, 0.1f, dt);
    a.setBool("Crouch", m_Crouching);
    a.setBool("OnGround", m_IsGrounded);
    if (!m_IsGrounded) a.setFloat("Jump", m_Rigidbody->velocity().y);
    if (CameraMode != CharacterCameraMode::Adventure)
        a.setFloat("Turn", m_TurnAmount, 0.1f, dt);
    else
        a.setFloat("Yaw", m_Yaw);
    a.setBool("swing", Swing);
    UpdateRopeSwing();
    if (Roll) a.setTrigger("Roll");

    if (m_IsGrounded)
        a.setFloat("JumpLeg", WalkingBody::jumpLeg(a.normalizedTime(), m_RunCycleLegOffset, m_ForwardAmount));

    const float speed = Vector3::magnitude(move);
    if (!m_Crouching) ProgressStepCycle(speed);
    // The multiplier applies only to walking on the ground; standing and airborne clips play at
    // normal speed.
    a.speed = (m_IsGrounded && speed > 0.f) ? m_AnimSpeedMultiplier : 1.f;
}

// The cycle grows with time multiplied by requested speed, so footsteps follow the pace. With an
// interval of 0.4, speed 1 gives a step about every 0.4 s and speed 0.5 about every 0.8 s. A body
// at rest adds nothing.
void ThirdPersonCharacter::ProgressStepCycle(float speed) {
    if (Vector3::sqrMagnitude(m_Rigidbody->velocity()) > 0.f) m_StepCycle += Time::fixedDeltaTime() * speed;
    if (!(m_StepCycle > m_NextStep)) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    if (footsSoundActive) PlayFootStepAudio();
}

void ThirdPersonCharacter::PlayFootStepAudio() {
    if (!m_IsGrounded) return;
    const int count = static_cast<int>(m_FootstepSounds.size());
    if (count < 2) {
        // The never-twice-in-a-row rule needs two clips to choose between.
        if (!footstepsMissingLogged_) {
            footstepsMissingLogged_ = true;
            Log::warning(gameObject().name() + ": footsteps need at least two clips; footsteps stay silent");
        }
        return;
    }
    // Index 0 holds the last clip played and is left out of the draw. From A B C D, drawing 2
    // plays C and leaves C B A D, so A can be drawn next time and C cannot.
    const int n = Random::range(1, count);
    ClipRef clip = m_FootstepSounds[n];
    m_AudioSource->playOneShot(clip);
    // The clip just played moves to the front, out of the next pick's range.
    m_FootstepSounds[n] = m_FootstepSounds[0];
    m_FootstepSounds[0] = std::move(clip);
}

void ThirdPersonCharacter::onAnimatorMove() {
    Animator& a = *m_Animator;
    // These two states move him by the animator's own root motion, in the air too. Returning here
    // also keeps the rope out, since the code that hides it comes below.
    if (a.isName("Swing") || a.isName("stand_to_roll")) {
        a.applyRootMotion = true;
        a.applyBuiltinRootMotion();
        return;
    }
    // The rope shows only during the swing and the zip.
    if (!DontCheckRope && Rope) {
        Rope->gameObject().setActive(false);
        GoRope = false;
    }
    if (m_IsGrounded)
        WalkingBody::followAnimation(*m_Rigidbody, a.deltaPosition(), m_MoveSpeedMultiplier,
                                     Time::deltaTime());
}

void ThirdPersonCharacter::OnDeath() {
    if (m_Animator) m_Animator->crossFade("KB_MidKO_Back", 0.f);
    dead = true;
    // The input component goes too, as it is what calls Move() on this one.
    if (auto* input = getComponent<ThirdPersonUserControl>()) destroy(*input);
    destroy(*this);
}
