/*
 * Turns a requested move into steering, probes the ground and adjusts a body's turn, fall and
 * speed. The functions keep no state of their own; fall() returns the reach meant for the next
 * groundBelow().
 */
#include "engine/physics/WalkingBody.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace bm::WalkingBody {

Steer steer(const Transform& body, Vec3 move, Vec3 groundNormal) {
    if (Vector3::magnitude(move) > 1.f) move = Vector3::normalized(move);
    move = Vector3::projectOnPlane(body.inverseTransformDirection(move), groundNormal);
    return {move, std::atan2(move.x, move.z), move.z};
}

bool groundBelow(Vec3 feet, float reach, Vec3& normal) {
    RaycastHit hit;
    // Starting 0.1 m up keeps a floor level with the feet in front of the ray; a reach of 0.3 ends
    // 0.2 m below them.
    if (Physics::raycast(feet + Vector3::up * 0.1f, Vector3::down, hit, reach)) {
        normal = hit.normal;
        return true;
    }
    normal = Vector3::up;
    return false;
}

void turnFaster(Transform& body, float turnAmount, float forwardAmount, float standingRate, float movingRate,
                float dt) {
    const float rate = Mathf::lerp(standingRate, movingRate, forwardAmount);
    body.rotate(Vec3(0.f, turnAmount * rate * dt, 0.f));
}

float fall(Rigidbody& body, float multiplier, float restReach) {
    // With multiplier 2 this is one extra gravity, on top of the one the body already gets.
    const Vec3 extraGravity = Physics::gravity() * multiplier - Physics::gravity();
    body.addForce(extraGravity, ForceMode::Acceleration);
    return body.velocity().y <= 0.f ? restReach : kRisingProbe;
}

void followAnimation(Rigidbody& body, Vec3 displacement, float scale, float dt) {
    if (!(dt > 0.f)) return;
    Vec3 v = displacement * scale / dt;
    v.y = body.velocity().y;
    body.setVelocity(v);
}

float jumpLeg(float normalizedTime, float legOffset, float forward) {
    // For example 1.25 + 0.125 wraps to 0.375, in the first half of the cycle, so the sign is +1.
    const float cycle = Mathf::repeat(normalizedTime + legOffset, 1.f);
    return (cycle < 0.5f ? 1.f : -1.f) * forward;
}

}  // namespace bm::WalkingBody
