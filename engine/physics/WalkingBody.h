#pragma once
// The steps every walking body shares (a rigid body that an animation walks, with a capsule
// to stand on): the ground probe under the feet, the extra turn that helps the animation
// round, the extra gravity in the air and the probe's reach while rising, the walk's
// displacement copied into the body's velocity, and which leg leads a jump. The hero's body
// and the pedestrians' use them with their own settings.
#include "engine/core/Math.h"

namespace bm {

class Rigidbody;
class Transform;

namespace WalkingBody {

// The probe's reach while rising: all but off, so a body cannot ground on the way up.
inline constexpr float kRisingProbe = 0.01f;

// A movement request (world space, at most unit length) as the body takes it: in its own
// space, along the ground it stands on, with the turn (radians) and the forward amount the
// animation is driven by.
struct Steer {
    Vec3 move;
    float turn = 0.f;
    float forward = 0.f;
};
Steer steer(const Transform& body, Vec3 move, Vec3 groundNormal);

// Ground within `reach` below `feet` (cast from 0.1 m above them): its normal, or world up.
bool groundBelow(Vec3 feet, float reach, Vec3& normal);
// Turns `body` about world up by `turnAmount` (radians, scaling the rate as is) times a rate
// between `standingRate` and `movingRate` (degrees per second) by `forwardAmount`.
void turnFaster(Transform& body, float turnAmount, float forwardAmount, float standingRate, float movingRate,
                float dt);
// In the air: the body's own gravity plus this makes gravity x `multiplier`, whatever its
// mass. Returns the ground probe's reach for the next step: `restReach` unless the body
// rises. A body with no vertical speed at all (come to rest, or without gravity) counts as
// falling: with the short probe it could never find the floor it stands on again.
float fall(Rigidbody& body, float multiplier, float restReach);
// The animation's displacement of this update as the body's velocity (`scale` times, per
// `dt` seconds), its vertical speed kept. Nothing for dt 0.
void followAnimation(Rigidbody& body, Vec3 displacement, float scale, float dt);
// The leading leg of a jump from the walk cycle's time: 1 right, -1 left, times `forward`.
float jumpLeg(float normalizedTime, float legOffset, float forward);

}  // namespace WalkingBody
}  // namespace bm
