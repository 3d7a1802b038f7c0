#pragma once
// What the world keeps for each registered component. Internal to engine/physics.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace bm {
class GameObject;
class Collider;
class Rigidbody;
class RaycastVehicle;
class CharacterJoint;
}  // namespace bm

namespace bm::detail {

class WorldImpl;
struct BodyProxy;
class VehicleRaycaster;

// Whether an object has behaviours besides physics components, that is someone to tell about
// contacts. Cached until its component list changes: components are only appended and
// erased, so the count and the newest component's id together see every change.
struct ListenerCache {
    size_t count = SIZE_MAX;
    uint64_t newest = 0;
    bool listens = false;
    bool of(const GameObject& object);
};

// btCollisionObject::getUserIndex() says what getUserPointer() points at.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Broadphase groups: which kinds of object may meet at all.
enum Group : int {
    kStaticGroup = 1 << 0,
    kDynamicGroup = 1 << 1,
    kKinematicGroup = 1 << 2,
    kCharacterGroup = 1 << 3,
    kStaticTriggerGroup = 1 << 4,
    kBodyTriggerGroup = 1 << 5,
    kAllGroups = (1 << 6) - 1,
};
int maskOf(int group);

enum class Role {
    None,       // not resolved yet, or left out (a mesh under a body)
    Static,     // own static btRigidBody
    Trigger,    // own btCollisionObject without contact response; may follow a body
    Character,  // own kinematic btCollisionObject moved by CharacterController::move
    BodyChild,  // a child of its body's compound shape
};

struct ColliderProxy {
    Collider* collider = nullptr;
    WorldImpl* world = nullptr;
    uint64_t id = 0;
    size_t index = 0;  // in WorldImpl's collider list
    Role role = Role::None;
    BodyProxy* body = nullptr;  // BodyChild, and triggers that move with a body
    BuiltShape shape;
    std::unique_ptr<btCollisionObject> object;  // Static, Trigger, Character
    int group = 0;
    Pose lastPose;  // the object's Transform as last read
    Vec3 lastScale{1.f};
    Pose inBody;  // BodyChild: shape frame relative to the body object's frame
    bool needsResolve = true;
    bool needsShape = true;
    bool watched = false;  // its Transform tells the world when it changes (free roles)
    ListenerCache listeners;
};

struct BodyProxy {
    Rigidbody* rb = nullptr;
    WorldImpl* world = nullptr;
    size_t index = 0;
    int depth = 0;  // ancestors of the object: parents are written back first
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> solids;    // compound children, in child order
    std::vector<ColliderProxy*> triggers;  // triggers that move with this body
    Vec3 com{0.f};                         // centre of mass in the object frame (metres)
    Pose lastPose;
    Vec3 lastScale{1.f};
    bool needsRebuild = true;
    bool isChassis = false;  // a vehicle's chassis never sleeps
    int group = 0;
    bool hasMoveTarget = false;  // movePosition/moveRotation asked for, applied at the next step
    bool movedToTarget = false;  // this step
    Pose moveTarget;
    Vec3 linearBeforeStep{0.f};
    Vec3 angularBeforeStep{0.f};
    ListenerCache listeners;
    int revision = 0;  // counts rebuilds: constraints on the body are framed by its centre of mass

    // The object's pose from the body's (centre-of-mass) pose.
    Pose objectPose() const {
        return Pose::of(body->getWorldTransform()) * Pose{-com, Quat(1.f, 0.f, 0.f, 0.f)};
    }
    btTransform bodyTransform(const Pose& object) const {
        return (object * Pose{com, Quat(1.f, 0.f, 0.f, 0.f)}).toBt();
    }
};

struct VehicleProxy {
    RaycastVehicle* vehicle = nullptr;
    WorldImpl* world = nullptr;
    size_t index = 0;
    BodyProxy* body = nullptr;  // null while the chassis is not in the world
    std::unique_ptr<VehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> bt;
    btRaycastVehicle::btVehicleTuning tuning;
    // What the wheels' last casts were made from: a kinematic chassis that has neither moved
    // nor changed its wheels since then stands as it stood, uncast (VehicleDriver).
    bool cast = false;
    bool restingThisStep = false;
    btTransform castFrom;
    std::vector<WheelSettings> castWheels;
    std::vector<float> castSteering;
    uint64_t castGeometry = 0;
};

struct JointProxy {
    CharacterJoint* joint = nullptr;
    WorldImpl* world = nullptr;
    size_t index = 0;
    std::unique_ptr<btTypedConstraint> constraint;  // null until both bodies are in the world
    BodyProxy* a = nullptr;                         // the joint's own body
    BodyProxy* b = nullptr;                         // the connected body
    int revisionA = -1, revisionB = -1;
};

}  // namespace bm::detail
