#include "game/player/HeroFallRescue.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FreeLookCam.h"
#include "game/player/ThirdPersonCharacter.h"

using namespace bm;

namespace {
// Just above the ground he stood on, so the ground probe finds it at once.
constexpr float kPlacementLift = 0.1f;
// The probe under his feet: from just above them to a little below the character's reach.
constexpr float kProbeLift = 0.1f;
constexpr float kProbeLength = 0.5f;
constexpr float kEdgeMargin = 0.6f;

bool finite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

void HeroFallRescue::start() {
    // Until he first stands somewhere, where he came into the scene.
    lastGround_ = transform().position();
}

void HeroFallRescue::fixedUpdate() {
    // A fallen hero has lost his character component: nobody is left to rescue.
    auto* character = getComponent<ThirdPersonCharacter>();
    if (!character) return;
    const Vec3 p = transform().position();
    if (!finite(p) || p.y < fallFloor) {
        rescue();
        return;
    }
    // Ground means his feet on a floor: not a wall he crawls on, not the air of a zip.
    const bool kinematic = character->m_Rigidbody && character->m_Rigidbody->isKinematic();
    if (character->m_IsGrounded && character->CameraMode != CharacterCameraMode::Crawller && !kinematic &&
        standsOnFixedGround(p))
        lastGround_ = p;
}

bool HeroFallRescue::standsOnFixedGround(Vec3 feet) const {
    // Something that moves is no ground to come back to: a car he stood on drives away, a crate
    // or a body he landed on may be falling with him. And a place right at an edge is not one
    // either: put back there, a step would take him over it again. So the ground must be fixed
    // under his feet and a little way round them.
    const Vec3 around[] = {Vec3(0.f),
                           {kEdgeMargin, 0.f, 0.f},
                           {-kEdgeMargin, 0.f, 0.f},
                           {0.f, 0.f, kEdgeMargin},
                           {0.f, 0.f, -kEdgeMargin}};
    for (const Vec3& offset : around) {
        RaycastHit hit;
        if (!Physics::raycast(feet + offset + Vector3::up * kProbeLift, Vector3::down, hit, kProbeLength,
                              Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
            return false;
        if (hit.rigidbody && !hit.rigidbody->isKinematic()) return false;
    }
    return true;
}

void HeroFallRescue::rescue() {
    ++rescues_;
    auto* character = getComponent<ThirdPersonCharacter>();
    const Vec3 place = lastGround_ + Vec3(0.f, kPlacementLift, 0.f);
    char line[128];
    std::snprintf(line, sizeof line,
                  "the hero fell below the world; back on the ground at (%.1f, %.1f, %.1f)", place.x, place.y,
                  place.z);
    Log::info(line);
    const float yaw = finite(transform().eulerAngles()) ? transform().eulerAngles().y : 0.f;
    transform().setPositionAndRotation(place, Quaternion::euler(0.f, yaw, 0.f));
    if (Rigidbody* body = character->m_Rigidbody.get()) {
        body->setVelocity(Vec3(0.f));
        body->setAngularVelocity(Vec3(0.f));
    }
    // The follow camera jumps with him rather than flying up through whatever lies between.
    if (FreeLookCam* rig = FreeLookCam::ins.get(); rig && rig->m_Target.get() == &transform())
        rig->transform().setPosition(place);
}
