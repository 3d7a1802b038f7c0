#pragma once
// The hero's body: turns a movement request into physics and animation. It sits on the hero
// with a rigid body, a capsule collider, a box collider, an animator and an audio source.
//
// The hero moves by root motion: on the ground the animation decides how far he goes and this
// component copies the animated displacement into the rigid body's velocity; in the air the
// body falls under gravity and extra gravity. The input component calls Move() once per
// physics step; onAnimatorMove() runs once per animator update; OnDeath() comes from scene
// events.
//
// The same component carries the wall climbing and surface crawling (the Crawller mode,
// ThirdPersonCharacterCrawl.cpp) and the rope swing (ThirdPersonCharacterRope.cpp).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/player/CharacterCameraMode.h"
#include "kits/touch/TouchJoystick.h"

class ThirdPersonCharacter : public bm::Behaviour {
public:
    float m_MovingTurnSpeed = 360.f;      // degrees/s at full forward speed
    float m_StationaryTurnSpeed = 180.f;  // degrees/s standing
    float m_JumpPower = 12.f;             // m/s
    float m_GravityMultiplier = 2.f;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1.f;
    float m_AnimSpeedMultiplier = 1.f;
    float m_GroundCheckDistance = 0.1f;  // m, changed at run time
    CharacterCameraMode CameraMode = CharacterCameraMode::Adventure;
    bm::Ref<bm::Rigidbody> m_Rigidbody;
    bm::Ref<bm::Animator> m_Animator;
    bool m_IsGrounded = false;
    float m_OrigGroundCheckDistance = 0.f;
    static constexpr float k_Half = 0.5f;
    float m_TurnAmount = 0.f;  // radians
    float m_ForwardAmount = 0.f;
    bm::Vec3 m_GroundNormal = bm::Vector3::up;
    float m_CapsuleHeight = 0.f;
    bm::Vec3 m_CapsuleCenter{0.f};
    bm::Ref<bm::CapsuleCollider> m_Capsule;
    bool m_Crouching = false;
    bool dead = false;
    float m_Yaw = 0.f;
    float m_StepInterval = 0.f;  // step-cycle distance between footsteps (scene)
    bool footsSoundActive = false;
    std::vector<bm::ClipRef> m_FootstepSounds;  // at least two
    float m_StepCycle = 0.f;
    float m_NextStep = 0.f;
    bm::Ref<bm::AudioSource> m_AudioSource;
    bool Swing = false;
    bool docking = false;
    bool Roll = false;
    bm::Ref<bm::LineRenderer> Rope;
    bm::Ref<bm::Transform> RefRopeOrigin;
    bm::Ref<bm::Transform> RefRopeEnd;

    // Surface crawling.
    float moveSpeed = 10.f;
    float turnSpeed = 0.f;  // scene value
    float lerpSpeed = 10.f;
    float gravity = 10.f;
    bool isGrounded = false;
    float deltaGround = 0.2f;
    float jumpRange = 10.f;
    bm::Vec3 surfaceNormal{0.f};
    bm::Vec3 myNormal{0.f};
    float distGround = 0.f;
    bool jumping = false;
    bm::Ref<bm::BoxCollider> boxCollider;
    bm::LayerMask CrawlerGround;
    bm::Ref<bm::GameObject> camCrawler;
    bm::Ref<bm::touch::TouchJoystick> WalkJoystick;
    bm::Ref<bm::touch::TouchJoystick> CrawlJoystick;
    bm::Ref<bm::GameObject> Cam;

    // Camera offsets (the local position of Cam's parent) per situation.
    static constexpr bm::Vec3 kOnFootCameraOffset{0.f, 3.8f, -1.f};
    static constexpr bm::Vec3 kJumpAttachCameraOffset{0.f, 1.5f, -1.f};
    static constexpr bm::Vec3 kZipCameraOffset{0.f, 2.f, -3.f};
    static constexpr bm::Vec3 kZipArrivalCameraOffset{0.f, 1.7f, -3.f};

    bm::Ref<bm::GameObject> pivottt;
    bm::Ref<bm::GameObject> superkick;
    int totalbtn = 0;
    bool DontCheckRope = false;
    // The rope has been thrown in this swing (the swing clip's "Rope_Throw" event sets it; it
    // clears when the rope is put away).
    bool GoRope = false;
    bm::ClipRef SwingSound;

    // The one entry for locomotion, once per physics step. `move` is a world-space direction
    // whose length is the requested speed (0 to 1).
    void Move(bm::Vec3 move, bool crouch, bool jump, bool dock);
    // Makes the hero die: the knock-out animation, and this component leaves the hero.
    void OnDeath();
    // The super kick and the heavy punch (ThirdPersonCharacterKick.cpp), once per frame their
    // buttons are held; kickoff closes the kick's volume again a second later.
    void kicking();
    void Punching();
    void kickoff();
    // The heavy punch is over: the view and the buttons it changed come back, once per run of
    // punches (a second call finds nothing left to restore).
    void punchend();

    void start() override;
    void update() override;
    void onAnimatorMove() override;
    // Switched off or deactivated mid-zip (getting into a vehicle does it), he leaves the zip.
    void onDisable() override;

private:
    std::vector<bool> punchButtons_;  // the fire buttons shown before the heavy punch
    // The wall-climb and rope-zip check that runs before anything else in a step.
    void WallClimbCheck(bool jump, bool dock);
    void CheckGroundStatus();
    void ApplyExtraTurnRotation();
    void HandleGroundedMovement(bool crouch, bool jump);
    void HandleAirborneMovement();
    void ScaleCapsuleForCrouching(bool crouch);
    void PreventStandingInLowHeadroom();
    // The sphere cast up through the capsule that tells whether there is room to stand.
    bool CeilingAbove() const;
    void UpdateAnimator(bm::Vec3 move);
    void ProgressStepCycle(float speed);
    void PlayFootStepAudio();

    // --- the rope swing (ThirdPersonCharacterRope.cpp) ---
    // The roll, the rope's anchor end and the swing start of the walking animator update.
    void UpdateRopeSwing();
    void SetRopeAnchorAnimated(bool animated);

    // --- surface crawling (ThirdPersonCharacterCrawl.cpp) ---
    void StartZip(bm::Vec3 point, bm::Vec3 normal);
    void LeaveSurfaceByJump();
    void AttachByJump(bm::Vec3 point, bm::Vec3 normal);
    void CrawlStep();
    // Back on foot after reaching level ground.
    void LeaveSurfaceAtLevel();
    void EndCrawlSlowMotion();
    void JumpToWall(bm::Vec3 point, bm::Vec3 normal);
    void FlyTowardsWall(bm::Vec3 point, bm::Vec3 normal);
    bm::Sequence ZipFlight(bm::Vec3 startPosition, bm::Vec3 destination, bm::Quat destinationRotation,
                           bm::Vec3 normal);
    void ArriveAtWall(bm::Quat destinationRotation, bm::Vec3 normal);
    // A zip that will not arrive: the body, the rope and the controls go back to on foot, so
    // he can zip and attach again.
    void AbandonZip();
    void UpdateCrawlAnimator();
    // On a surface the moves of the jump that brought him there are over.
    void SettleOnSurface();
    // The local position of the camera's parent: how far and high the camera sits.
    void SetCameraOffset(bm::Vec3 offset);
    // Exactly one joystick shows: the crawl joystick on a surface, the walk joystick on foot.
    // The one hidden is reset, so its axes do not stick at their last values.
    void ShowCrawlJoystick(bool crawling);
    void SetJumpSprite(int jumper);

    bool footstepsMissingLogged_ = false;
    bm::SequenceHandle zipFlight_;
};
