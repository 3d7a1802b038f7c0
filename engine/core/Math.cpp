/*
 * Implements the scalar, vector and rotation helpers on top of glm. The functions keep no state;
 * the damping functions pass velocity through a reference that the caller must keep between steps.
 * Angle functions build on repeat() and deltaAngle() to take the short way round. Degenerate input
 * such as zero-length vectors or parallel directions is mostly caught before a division or
 * normalisation that would give NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace bm {

// The range may run downwards: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. An empty range
// gives 0 instead of dividing by zero.
float Mathf::inverseLerp(float a, float b, float v) {
    if (a == b) return 0.f;
    return clamp01((v - a) / (b - a));
}

// Returns target itself once within reach, so repeated steps end exactly there. A negative
// maxDelta moves away from it.
float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float Mathf::smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // 3t² - 2t³ has zero slope at both ends; t = 0.25 gives 0.15625.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}

float Mathf::repeat(float t, float length) {
    if (length <= 0.f) return 0.f;
    // floor() rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    // The clamp catches rounding errors at the ends.
    return clamp(t - std::floor(t / length) * length, 0.f, length);
}

// Folds a period of twice the length: t = 4, length = 3 gives 3 - |4 - 3| = 2.
float Mathf::pingPong(float t, float length) {
    t = repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
float Mathf::deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

float Mathf::lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float Mathf::moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Steps along the unwrapped angle, so the result can leave 0..360: 350 towards 40 by 15 gives
    // 365.
    return moveTowards(current, current + d, maxDelta);
}

float Mathf::smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                        float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Polynomial approximation of e^-x, which keeps the step stable for large dt.
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, and so its speed: maxSpeed 2 with smoothTime 0.5 allows
    // 1 unit.
    const float change = clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = clampedTarget + (change + temp) * exp;
    // Never overshoot the original target.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        // result already equals target here, so the velocity becomes zero.
        velocity = dt > 0.f ? (result - target) / dt : 0.f;
    }
    return result;
}

bool Mathf::approximately(float a, float b) {
    // The tolerance grows with the larger value, but never falls below 8e-6, so numbers near zero
    // can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.f);
}

Vec3 Vector3::normalized(Vec3 v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : zero;
}

Vec3 Vector3::slerp(Vec3 a, Vec3 b, float t) {
    t = Mathf::clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon) return lerp(a, b, t);
    const Vec3 na = a / la, nb = b / lb;
    const float d = std::clamp(glm::dot(na, nb), -1.f, 1.f);
    const float theta = std::acos(d) * t;
    // The part of nb perpendicular to na; together they span the plane in which the direction
    // turns.
    Vec3 rel = nb - na * d;
    if (glm::length(rel) < kEpsilon) {
        // Opposite or equal directions: turn about any perpendicular axis.
        if (d > 0.f) return lerp(a, b, t);
        // up is no use when na is nearly vertical, as the cross product would almost vanish, so
        // right takes over.
        rel = glm::cross(na, std::fabs(na.y) < 0.99f ? up : right);
    }
    rel = glm::normalize(rel);
    return (na * std::cos(theta) + rel * std::sin(theta)) * (la + (lb - la) * t);
}

Vec3 Vector3::moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance || len == 0.f) return target;
    return current + d / len * maxDistance;
}

Vec3 Vector3::project(Vec3 v, Vec3 onNormal) {
    // Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) onto
    // (2,0,0) gives (3,0,0).
    const float sq = glm::dot(onNormal, onNormal);
    if (sq < kEpsilon * kEpsilon) return zero;
    return onNormal * (glm::dot(v, onNormal) / sq);
}

Vec3 Vector3::projectOnPlane(Vec3 v, Vec3 planeNormal) {
    return v - project(v, planeNormal);
}

Vec3 Vector3::clampMagnitude(Vec3 v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength && len > 0.f ? v / len * maxLength : v;
}

float Vector3::angle(Vec3 from, Vec3 to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine just past 1, where acos() returns NaN.
    const float d = std::clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return std::acos(d) * kRad2Deg;
}

float Vector3::signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float a = angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -a : a;
}

Vec3 Vector3::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                         float maxSpeed) {
    Vec3 out;
    // Each axis is damped alone, so maxSpeed limits each component and not the overall speed.
    for (int i = 0; i < 3; ++i) {
        float vel = velocity[i];
        out[i] = Mathf::smoothDamp(current[i], target[i], vel, smoothTime, dt, maxSpeed);
        velocity[i] = vel;
    }
    return Vector3::clampMagnitude(out - target, 1e30f) + target;
}

Quat Quaternion::euler(Vec3 d) {
    const Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 Quaternion::eulerAngles(Quat q) {
    const Vec3 f = q * Vec3(0, 0, 1);
    const Vec3 r = q * Vec3(1, 0, 0);
    const Vec3 u = q * Vec3(0, 1, 0);
    // For Ry * Rx * Rz, forward is (sin y cos x, -sin x, cos y cos x), so pitch comes from f.y and
    // yaw from f.x and f.z. Roll follows from the heights of right and up, both scaled by cos x.
    const float pitch = std::asin(std::clamp(-f.y, -1.f, 1.f));
    float yaw, roll;
    if (std::fabs(f.y) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        roll = std::atan2(r.y, u.y);
    } else {
        // Looking straight up or down: yaw and roll share an axis; put it all in yaw.
        roll = 0.f;
        yaw = std::atan2(-r.z, r.x);
    }
    auto wrap = [](float rad) {
        float deg = rad * kRad2Deg;
        deg = std::fmod(deg, 360.f);
        if (deg < 0.f) deg += 360.f;
        // Values a hair below 360 become 0, so tiny negative angles do not read as a full turn.
        if (deg >= 359.9999f || deg == 0.f) deg = 0.f;  // also turns -0 into 0
        return deg;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat Quaternion::angleAxis(float degrees, Vec3 axis) {
    const float len = glm::length(axis);
    if (len < kEpsilon) return identity;
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quat Quaternion::lookRotation(Vec3 forward, Vec3 up) {
    const float len = glm::length(forward);
    if (len < kEpsilon) return identity;
    const Vec3 f = forward / len;
    // up × forward gives right in this frame; the matrix columns below are right, up and forward.
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < kEpsilon) {
        // Forward parallel to up: any right will do; keep it stable.
        r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, -1), f);
        if (glm::length(r) < kEpsilon) r = Vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(Mat3(r, u, f)));
}

Quat Quaternion::fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Vector3::normalized(from), b = Vector3::normalized(to);
    if (glm::length(a) < kEpsilon || glm::length(b) < kEpsilon) return identity;
    const float d = glm::dot(a, b);
    if (d >= 1.f - 1e-6f) return identity;
    // Opposite directions leave the axis open, so this makes a half turn about one perpendicular
    // to a, trying x first and y if a lies along x.
    if (d <= -1.f + 1e-6f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), a);
        if (glm::length(axis) < kEpsilon) axis = glm::cross(Vec3(0, 1, 0), a);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    return glm::normalize(glm::rotation(a, b));
}

Quat Quaternion::slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::clamp01(t)));
}

Quat Quaternion::lerp(Quat a, Quat b, float t) {
    t = Mathf::clamp01(t);
    // q and -q are the same rotation; flipping the sign blends along the shorter way.
    if (glm::dot(a, b) < 0.f) b = -b;
    return glm::normalize(a * (1.f - t) + b * t);
}

Quat Quaternion::rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float a = angle(from, to);
    if (a <= 0.f) return to;
    // The step becomes a fraction of the whole turn: 30 of 90 degrees gives t = 1/3.
    return slerp(from, to, std::min(1.f, maxDegrees / a));
}

float Quaternion::angle(Quat a, Quat b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
    // The dot product is the cosine of half the angle, hence the doubling. Differences under about
    // 0.16 degrees read as 0, which makes rotateTowards() return its target.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

}  // namespace bm
