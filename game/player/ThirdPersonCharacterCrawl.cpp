// Wall climbing and surface crawling: the part of the hero's body that attaches him to the
// surfaces of the crawlable layers (by a jump at a wall close ahead, or by the rope zip along
// the camera's aim), crawls him along them with the crawl joystick, and lets him go by a jump
// or once he reaches level ground.
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/player/FreeLookCam.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/weapons.h"
#include "kits/touch/Input.h"

using namespace bm;

namespace {

constexpr float kZipReach = 300.f;         // m, along the camera's aim
constexpr float kZipDuration = 1.5f;       // s; the flight itself takes 1 s, then the hero waits
constexpr float kAttachProbeHeight = 3.f;  // m above the hero's origin
constexpr float kSurfaceProbeLift = 0.2f;  // m along the hero's up
constexpr float kSurfaceProbeLength = 1.f;
constexpr float kLevelAngle = 4.f;        // degrees between his up and the world's
constexpr float kSurfaceClearance = 1.f;  // m off the surface, beyond distGround
constexpr float kCrawlTimeScale = 0.8f;

Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void ThirdPersonCharacter::WallClimbCheck(bool jump, bool dock) {
    // One move at a time: a second zip cannot start before the first arrives.
    if (jumping) return;
    docking = dock;
    if (dock) {
        if (camCrawler)
            if (auto* rig = camCrawler->getComponent<FreeLookCam>()) rig->firstlook = false;
        if (!Cam) return;
        RaycastHit hit;
        const Transform& aim = Cam->transform();
        if (!Physics::raycast(aim.position(), aim.forward(), hit, kZipReach, CrawlerGround)) return;
        StartZip(hit.point, hit.normal);
    } else if (jump) {
        if (CameraMode == CharacterCameraMode::Crawller) {
            LeaveSurfaceByJump();
            return;
        }
        RaycastHit hit;
        const Vec3 probe = transform().position() + transform().up() * kAttachProbeHeight;
        if (!Physics::raycast(probe, transform().forward(), hit, jumpRange, CrawlerGround)) return;
        AttachByJump(hit.point, hit.normal);
    }
    if (CameraMode == CharacterCameraMode::Crawller) CrawlStep();
}

void ThirdPersonCharacter::StartZip(Vec3 point, Vec3 normal) {
    FlyTowardsWall(point, normal);
    if (CameraMode == CharacterCameraMode::Crawller) {
        // Off the surface first; the flight ends on the new one.
        CameraMode = CharacterCameraMode::Adventure;
        const Vec3 e = transform().eulerAngles();
        transform().setEulerAngles({e.x, e.y + 180.f, e.z});
    }
    if (m_Animator) m_Animator->crossFade("DockFly", 0.f);
    // The rope stays out for the whole flight, outside the swing animation.
    DontCheckRope = true;
    if (Rope) {
        Rope->gameObject().setActive(true);
        Rope->setPosition(0, point);
    }
    if (m_AudioSource && SwingSound) m_AudioSource->playOneShot(SwingSound, 1.f);
    m_Rigidbody->setUseGravity(false);
}

void ThirdPersonCharacter::LeaveSurfaceByJump() {
    if (auto* input = getComponent<ThirdPersonUserControl>()) input->jumped = false;
    Swing = false;
    // The game's own diagnostic line, kept verbatim: logs and tests look for it.
    Log::info("called");
    CameraMode = CharacterCameraMode::Adventure;
    SetCameraOffset(kOnFootCameraOffset);
    m_Rigidbody->setUseGravity(true);
    ShowCrawlJoystick(false);
    // Turned away from the surface, so he falls clear of it.
    const float yaw = transform().localEulerAngles().y;
    transform().setLocalEulerAngles({0.f, yaw + 180.f, 0.f});
    m_GroundCheckDistance = 0.03f;
    EndCrawlSlowMotion();
}

void ThirdPersonCharacter::AttachByJump(Vec3 point, Vec3 normal) {
    SettleOnSurface();
    SetCameraOffset(kJumpAttachCameraOffset);
    ShowCrawlJoystick(true);
    CameraMode = CharacterCameraMode::Crawller;
    JumpToWall(point, normal);
    m_Rigidbody->setUseGravity(false);
    // The game's own diagnostic line, kept verbatim: logs and tests look for it.
    Log::info("wallllllllllllllllllllllllllllllllllllllllllllllll");
}

void ThirdPersonCharacter::CrawlStep() {
    const float dt = Time::deltaTime();
    // Level ground is a floor under his feet: his up within a few degrees of the world's.
    // Neither his pitch alone (crawling sideways on a wall it reads level) nor the sign of
    // his up's height (rounding noise on a wall) tells it; under a ceiling his up points down.
    if (Vector3::angle(transform().up(), Vector3::up) < kLevelAngle) LeaveSurfaceAtLevel();

    transform().rotate(Vec3(0.f, touch::Input::getAxis("HCrawlJoystick") * turnSpeed * dt, 0.f));

    RaycastHit hit;
    const Vec3 probe = transform().position() + transform().up() * kSurfaceProbeLift;
    if (Physics::raycast(probe, -myNormal, hit, kSurfaceProbeLength, CrawlerGround)) {
        isGrounded = hit.distance <= distGround + deltaGround;
        surfaceNormal = hit.normal;
        SetJumpSprite(weapons::kJumperSurface);
        Time::setTimeScale(kCrawlTimeScale);
    } else {
        // Off the surface's edge: he turns upright and keeps crawling until he is level or
        // jumps off.
        isGrounded = false;
        surfaceNormal = Vector3::up;
    }
    myNormal = surfaceNormal;

    const Vec3 forward = Vector3::cross(transform().right(), myNormal);
    const Quat target = Quaternion::lookRotation(forward, myNormal);
    transform().setRotation(Quaternion::lerp(transform().rotation(), target, lerpSpeed * dt));
    transform().translate(Vec3(0.f, 0.f, touch::Input::getAxis("VCrawlJoystick") * moveSpeed * dt));
}

void ThirdPersonCharacter::LeaveSurfaceAtLevel() {
    CameraMode = CharacterCameraMode::Adventure;
    transform().setEulerAngles({0.f, transform().eulerAngles().y, 0.f});
    SetCameraOffset(kOnFootCameraOffset);
    ShowCrawlJoystick(false);
    m_GroundCheckDistance = 0.3f;
    m_Rigidbody->setUseGravity(true);
    EndCrawlSlowMotion();
}

void ThirdPersonCharacter::EndCrawlSlowMotion() {
    // The crawl's slow motion is the surface's own: nothing else ends it when the input reads
    // the jump alone (and a touch landing only follows a fall). In the air the touch handling
    // slows time again by itself.
    Time::setTimeScale(1.f);
}

void ThirdPersonCharacter::JumpToWall(Vec3 point, Vec3 normal) {
    // The game's own diagnostic line, kept verbatim: logs and tests look for it.
    Log::info("ssssssssssssssssssssssssssssssssssssssssssssssss");
    jumping = true;
    m_Rigidbody->setIsKinematic(true);
    const Vec3 destination = point + normal * (distGround + kSurfaceClearance);
    const Quat destinationRotation =
        Quaternion::lookRotation(Vector3::cross(transform().right(), normal), normal);
    // The game's own diagnostic line, kept verbatim: logs and tests look for it.
    Log::info("ttttttttttttttttttttttttttttttttttttttttttttttttttttttttt");
    transform().setPositionAndRotation(destination, destinationRotation);
    myNormal = normal;
    m_Rigidbody->setIsKinematic(false);
    jumping = false;
}

void ThirdPersonCharacter::FlyTowardsWall(Vec3 point, Vec3 normal) {
    jumping = true;
    m_Rigidbody->setIsKinematic(true);
    const Vec3 destination = point + normal * (distGround + kSurfaceClearance);
    Vec3 across = Vector3::cross(transform().right(), normal);
    if (Vector3::magnitude(across) < kEpsilon) {
        // Aimed at a surface square to his side, his right gives no direction along it; he
        // turns to face it on the way, so take the right he will have then. Without this he
        // would arrive upright against the wall and drop straight off it.
        const Vec3 towards = destination - transform().position();
        across = Vector3::cross(Quaternion::lookRotation(towards) * Vector3::right, normal);
    }
    const Quat destinationRotation = Quaternion::lookRotation(absolute(across), normal);
    zipFlight_ = startSequence(ZipFlight(transform().position(), destination, destinationRotation, normal));
}

Sequence ThirdPersonCharacter::ZipFlight(Vec3 startPosition, Vec3 destination, Quat destinationRotation,
                                         Vec3 normal) {
    float t = 0.f;
    for (bool first = true;; first = false) {
        if (!first && t >= kZipDuration) break;
        t += Time::deltaTime();
        if (Rope && RefRopeOrigin) Rope->setPosition(1, RefRopeOrigin->position());
        // Clamped at 1 s: he is there after a second and holds still for the rest.
        transform().setPosition(Vector3::lerp(startPosition, destination, t));
        SetCameraOffset(kZipCameraOffset);
        transform().lookAt(destination);
        co_await nextFrame();
    }
    ArriveAtWall(destinationRotation, normal);
}

void ThirdPersonCharacter::ArriveAtWall(Quat destinationRotation, Vec3 normal) {
    zipFlight_ = {};
    SettleOnSurface();
    SetCameraOffset(kZipArrivalCameraOffset);
    ShowCrawlJoystick(true);
    CameraMode = CharacterCameraMode::Crawller;
    DontCheckRope = false;
    if (Rope) Rope->gameObject().setActive(false);
    transform().setRotation(destinationRotation);
    myNormal = normal;
    m_Rigidbody->setIsKinematic(false);
    jumping = false;
}

void ThirdPersonCharacter::onDisable() {
    if (zipFlight_) AbandonZip();
}

void ThirdPersonCharacter::AbandonZip() {
    // Deactivation stops the flight by itself; a component merely switched off would fly on.
    stopSequence(zipFlight_);
    zipFlight_ = {};
    jumping = false;
    DontCheckRope = false;
    if (Rope) Rope->gameObject().setActive(false);
    if (m_Rigidbody) {
        m_Rigidbody->setIsKinematic(false);
        m_Rigidbody->setUseGravity(true);
    }
    CameraMode = CharacterCameraMode::Adventure;
    SetCameraOffset(kOnFootCameraOffset);
    ShowCrawlJoystick(false);
}

void ThirdPersonCharacter::UpdateCrawlAnimator() {
    Animator& a = *m_Animator;
    const float dt = Time::deltaTime();
    a.setFloat("Forward", touch::Input::getAxis("VCrawlJoystick"), 0.1f, dt);
    a.setFloat("Turn", touch::Input::getAxis("HCrawlJoystick"), 0.1f, dt);
    a.setBool("Crawl", true);
    m_GroundCheckDistance = 0.01f;
}

void ThirdPersonCharacter::SettleOnSurface() {
    // The jump that brought him here left two things behind that belong in the air: the rig's
    // swing flag (only a landing clears it; left set, the rig turns him upright to the camera
    // every frame and tears him off the surface at once) and the pending automatic swing
    // (its jump request would throw him off the surface 0.8 s after he attached).
    if (camCrawler)
        if (auto* rig = camCrawler->getComponent<FreeLookCam>()) rig->swing = false;
    if (auto* input = getComponent<ThirdPersonUserControl>())
        input->cancelInvoke(&ThirdPersonUserControl::AutoSwing);
}

void ThirdPersonCharacter::SetCameraOffset(Vec3 offset) {
    if (!Cam) return;
    if (Transform* holder = Cam->transform().parent()) holder->setLocalPosition(offset);
}

void ThirdPersonCharacter::ShowCrawlJoystick(bool crawling) {
    auto show = [](Ref<touch::TouchJoystick>& stick, bool shown) {
        if (!stick) return;
        stick->gameObject().setActive(shown);
        if (!shown) stick->resetJoystick();
    };
    show(WalkJoystick, !crawling);
    show(CrawlJoystick, crawling);
}

void ThirdPersonCharacter::SetJumpSprite(int jumper) {
    if (auto* buttons = getComponent<weapons>()) buttons->setJumpSprite(jumper);
}
