/*
 * Converts vectors, quaternions and rigid transforms between the engine's types and Bullet's, and
 * composes and inverts scale-free poses.
 */
#pragma once
// Conversions between the engine's math types and Bullet's. Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace bm::detail {

inline btVector3 toBt(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 toVec(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
// Quat takes w first while btQuaternion takes it last, so the components change places rather than
// copy straight across.
inline Quat toQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(Vec3 p, Quat q) {
    return btTransform(toBt(q), toBt(p));
}

inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A rigid pose in metres (no scale).
struct Pose {
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    // Solves q = R * p + t for p, so the translation is -t turned by the inverse rotation.
    Pose inverse() const {
        const Quat inv = glm::inverse(rotation);
        return {inv * -position, inv};
    }
    // The detail:: is needed because this member's name hides the free toBt functions.
    btTransform toBt() const { return detail::toBt(position, rotation); }
    static Pose of(const btTransform& t) { return {toVec(t.getOrigin()), toQuat(t.getRotation())}; }
};

}  // namespace bm::detail
