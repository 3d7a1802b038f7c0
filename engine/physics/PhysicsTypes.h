#pragma once
// Plain types shared by the physics components and queries. No Bullet here: game code
// includes this.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

enum class ForceMode {
    Force,           // newtons, over the step: dv = F / m * dt
    Acceleration,    // m/s^2, over the step, mass ignored: dv = a * dt
    Impulse,         // newton-seconds, at once: dv = J / m
    VelocityChange,  // m/s, at once, mass ignored
};

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Bit flags: axes (world axes) along or about which the body does not move.
enum RigidbodyConstraints : uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// What a CharacterController's last move() touched (bit flags).
enum CollisionFlags : uint32_t {
    CollisionNone = 0,
    CollisionSides = 1u << 0,
    CollisionAbove = 1u << 1,
    CollisionBelow = 1u << 2,
};

// Surface response. Two touching colliders use the average of their values.
struct PhysicMaterial {
    float friction = 0.6f;   // Coulomb coefficient, 0 = ice
    float bounciness = 0.f;  // 0 = no bounce, 1 = keeps all its speed
};

// Triangles in one frame: three indices per triangle into positions. Front faces wind
// counter-clockwise by the right-hand rule: cross(b - a, c - a) is the outward normal.
struct TriangleMesh {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    size_t triangleCount() const { return indices.size() / 3; }
};

struct ContactPoint {
    Vec3 point{0.f};
    Vec3 normal{0.f};        // points from the other collider towards this one
    float separation = 0.f;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Handed to onCollisionEnter/Stay/Exit. Every pointer names the other side and is valid
// for the duration of the callback only.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null for static colliders
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;
    // Velocity of the other side relative to this one at the contact, before the step
    // resolved the contact (so a landing reports its impact speed).
    Vec3 relativeVelocity{0.f};
    // Total impulse the solver applied to separate the pair in this step (N s).
    Vec3 impulse{0.f};
    std::vector<ContactPoint> contacts;  // empty for exits
};

struct RaycastHit {
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The hit body's transform when the collider belongs to a rigid body, else the collider's.
    Transform* transform = nullptr;
};

}  // namespace bm
