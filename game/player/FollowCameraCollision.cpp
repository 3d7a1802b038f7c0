/*
 * Places the camera on the line from the hero's chest to its wanted position, at a distance
 * limited by what blocks the way. `start` records the rest position; each `lateUpdate` then gets
 * the wanted place from `wantedPosition`, the free length from `clearDistance`, and smooths the
 * result. `crawl_` and `distance_` carry the blend and the smoothing from frame to frame.
 */
#include "game/player/FollowCameraCollision.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/player/FreeLookCam.h"
#include "game/player/ThirdPersonCharacter.h"

using namespace bm;

// Needs the rig to have found its camera already; otherwise `started_` stays false and
// `lateUpdate` leaves the camera alone.
void FollowCameraCollision::start() {
    if (auto* rig = getComponent<FreeLookCam>(); rig && rig->m_Cam) {
        rest_ = rig->m_Cam->localPosition();
        started_ = true;
    }
}

float FollowCameraCollision::clearDistance(Vec3 origin, Vec3 direction, float length) const {
    float clear = length;
    RaycastHit hit;
    if (Physics::sphereCast(origin, m_Radius, direction, hit, length, m_Blocking,
                            QueryTriggerInteraction::Ignore))
        clear = hit.distance;
    // The sweep misses a wall its first sphere already touches (the hero with his back to it);
    // a ray from the chest, which his body keeps off every wall, still finds it.
    if (Physics::raycast(origin, direction, hit, length, m_Blocking, QueryTriggerInteraction::Ignore))
        clear = std::min(clear, hit.distance - m_Radius);
    // The ray measures to the wall's surface, so the radius is taken off: a hit at 2 m allows 1.7
    // m with a 0.3 m radius. A hit nearer than the radius would go negative, hence the floor at 0.
    return std::max(clear, 0.f);
}

// Call once per frame, since it advances `crawl_`, and only after the rig and its target are known
// to exist.
Vec3 FollowCameraCollision::wantedPosition(const Transform& pivot, const Transform& camera, Vec3 chest) {
    const Vec3 onFoot = pivot.transformPoint(rest_);
    const auto* character =
        getComponent<FreeLookCam>()->m_Target->gameObject().getComponent<ThirdPersonCharacter>();
    const bool crawling = character && character->CameraMode == CharacterCameraMode::Crawller;
    // With a 0.25 s blend and 1/60 s frames each step is about 0.067, so the change takes some 15
    // frames.
    const float step = Time::deltaTime() / std::max(m_BlendTime, 1e-3f);
    crawl_ = Mathf::clamp01(crawl_ + (crawling ? step : -step));
    if (crawl_ <= 0.f) return onFoot;
    // The camera's turn is the rig's (the player's look); only its place changes.
    const Quat look = pivot.rotation() * camera.localRotation();
    const Vec3 framed = chest - (look * Vector3::forward) * m_CrawlDistance +
                        (look * Vector3::right) * m_CrawlFraming.x + (look * Vector3::up) * m_CrawlFraming.y;
    // Smoothstep eases both ends of the blend: 0.25 becomes about 0.16, 0.5 stays 0.5.
    const float t = crawl_ * crawl_ * (3.f - 2.f * crawl_);
    return glm::mix(onFoot, framed, t);
}

void FollowCameraCollision::lateUpdate() {
    auto* rig = getComponent<FreeLookCam>();
    if (!started_ || !rig || !rig->m_Cam || !rig->m_Target) return;
    Transform& camera = *rig->m_Cam;
    const Transform* pivot = camera.parent();
    if (!pivot) return;
    const Transform& hero = *rig->m_Target;
    const Vec3 origin = hero.position() + hero.up() * m_OriginHeight;
    const Vec3 toCamera = wantedPosition(*pivot, camera, origin) - origin;
    wanted_ = Vector3::magnitude(toCamera);
    // With almost no length there is no direction to divide out.
    if (wanted_ < kEpsilon) {
        camera.setLocalPosition(rest_);
        distance_ = wanted_;
        return;
    }
    const Vec3 direction = toCamera / wanted_;
    const float allowed = std::min(wanted_, clearDistance(origin, direction, wanted_));
    // The initial -1 marks the first frame, which takes the allowed distance directly instead of
    // easing out from nowhere.
    if (distance_ < 0.f || allowed <= distance_) {
        distance_ = allowed;  // in at once: never behind the wall
    } else {
        const float dt = Time::deltaTime();
        // The gap shrinks by the same share per second at any frame rate. From 1 m towards 5 m,
        // 0.3 s cuts the 4 m gap to about 1.5 m.
        distance_ = allowed + (distance_ - allowed) * std::exp(-dt / std::max(m_ReturnTime, 1e-3f));
    }
    distance_ = std::min(distance_, wanted_);
    camera.setPosition(origin + direction * distance_);
}
