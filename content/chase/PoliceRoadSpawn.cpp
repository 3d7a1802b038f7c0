/*
 * Keeps the police spawn point in step with the hero. Each late update finds the street nearest to
 * a spot ahead of him, then stands back from it by the same distance, facing it.
 */
#include "content/chase/PoliceRoadSpawn.h"

#include <limits>

namespace content {

using namespace bm;

Vec3 PoliceRoadSpawn::nearestRoadPoint(Vec3 p) const {
    Vec3 best = p;
    float bestDistance = std::numeric_limits<float>::max();
    for (const RoadSegment& road : roads) {
        const Vec3 along = road.to - road.from;
        const float length2 = glm::dot(along, along);
        // Projects p on the road and clamps to its ends; a road of no length counts as its start
        // point.
        const float t = length2 > 0.f ? Mathf::clamp01(glm::dot(p - road.from, along) / length2) : 0.f;
        const Vec3 q = road.from + along * t;
        // Height is left out of the distance, and the result keeps p's own height.
        const float distance = Vector3::sqrMagnitude(Vec3(q.x - p.x, 0.f, q.z - p.z));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Vec3(q.x, p.y, q.z);
        }
    }
    return best;
}

void PoliceRoadSpawn::lateUpdate() {
    if (!hero) return;
    const Vec3 from = hero->position();
    Vec3 facing = hero->forward();
    facing.y = 0.f;
    if (glm::length(facing) < 1e-4f) facing = Vector3::forward;
    const Vec3 street = nearestRoadPoint(from + Vector3::normalized(facing) * ahead);
    Vec3 away = street - from;
    away.y = 0.f;
    // Standing on the street itself: keep the hero's own facing.
    away = glm::length(away) > 1e-3f ? Vector3::normalized(away) : Vector3::normalized(facing);
    // With the hero at z 0 and the street at z 60, the point stands at z 10, and 50 m ahead of it
    // is the street.
    transform().setPositionAndRotation(street - away * ahead, Quaternion::lookRotation(away));
}

}  // namespace content
