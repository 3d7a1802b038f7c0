#pragma once
// Vector and rotation types and the helpers game code uses.
//
// Frame of reference: x right, y up, z forward (metres). A positive rotation about y (yaw)
// turns forward towards right; a positive rotation about x (pitch) turns forward down.
// Euler angles are degrees applied Z, then X, then Y: q = Ry * Rx * Rz. With this frame the
// usual formulas (look rotations, cross products, atan2(x, z) for headings) hold as written.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;
inline constexpr float kEpsilon = 1e-5f;

// Scalar helpers (angles in degrees).
struct Mathf {
    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return clamp(v, 0.f, 1.f); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float inverseLerp(float a, float b, float v);
    static float moveTowards(float current, float target, float maxDelta);
    static float smoothStep(float from, float to, float t);
    // Wraps into [0, length).
    static float repeat(float t, float length);
    static float pingPong(float t, float length);
    // Shortest signed difference current -> target, in (-180, 180].
    static float deltaAngle(float current, float target);
    static float lerpAngle(float a, float b, float t);
    static float moveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped spring towards target; velocity is carried by the caller.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                            float maxSpeed = 1e30f);
    // 1 for zero and positive values, -1 for negative ones.
    static float sign(float v) { return v >= 0.f ? 1.f : -1.f; }
    static bool approximately(float a, float b);
};

// Vector helpers and constants.
struct Vector3 {
    static constexpr Vec3 zero{0.f, 0.f, 0.f};
    static constexpr Vec3 one{1.f, 1.f, 1.f};
    static constexpr Vec3 up{0.f, 1.f, 0.f};
    static constexpr Vec3 down{0.f, -1.f, 0.f};
    static constexpr Vec3 right{1.f, 0.f, 0.f};
    static constexpr Vec3 left{-1.f, 0.f, 0.f};
    static constexpr Vec3 forward{0.f, 0.f, 1.f};
    static constexpr Vec3 back{0.f, 0.f, -1.f};

    static float magnitude(Vec3 v) { return glm::length(v); }
    static float sqrMagnitude(Vec3 v) { return glm::dot(v, v); }
    // Unit vector, or zero when the vector is too short to have a direction.
    static Vec3 normalized(Vec3 v);
    static float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
    static float dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
    static Vec3 cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Mathf::clamp01(t); }
    static Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Spherical interpolation of directions (magnitudes are interpolated linearly).
    static Vec3 slerp(Vec3 a, Vec3 b, float t);
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
    static Vec3 project(Vec3 v, Vec3 onNormal);
    static Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal);
    static Vec3 reflect(Vec3 v, Vec3 normal) { return v - 2.f * glm::dot(v, normal) * normal; }
    static Vec3 clampMagnitude(Vec3 v, float maxLength);
    // Unsigned angle between two directions in degrees, 0..180.
    static float angle(Vec3 from, Vec3 to);
    // Angle from -> to in degrees, negative when the turn is clockwise seen along -axis.
    static float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                           float maxSpeed = 1e30f);
};

// Rotation helpers (angles in degrees).
struct Quaternion {
    static constexpr Quat identity{1.f, 0.f, 0.f, 0.f};  // glm order: w, x, y, z

    // Z, then X, then Y.
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }
    // Inverse of euler(): each component in [0, 360).
    static Vec3 eulerAngles(Quat q);
    static Quat angleAxis(float degrees, Vec3 axis);
    // Rotation whose forward (z) is `forward` and whose up is as close to `up` as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vector3::up);
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static Quat slerp(Quat a, Quat b, float t);
    static Quat lerp(Quat a, Quat b, float t);
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
    static Quat inverse(Quat q) { return glm::inverse(q); }
    // Angle in degrees between two rotations.
    static float angle(Quat a, Quat b);
    static float dot(Quat a, Quat b) { return glm::dot(a, b); }
};

}  // namespace bm
