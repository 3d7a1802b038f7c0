#pragma once
// Rigidbody: makes its object (and the colliders on it and its children, up to the next
// Rigidbody down) one moving body under Bullet.
//
// Pose: after every step the body's pose is written to the Transform. A Transform moved by
// code teleports the body at the next step (velocity kept). A kinematic body follows its
// Transform, or the target of movePosition()/moveRotation(), which it reaches over one step
// with the matching velocity (so it pushes what it meets).
//
// Settings (mass, drag, ...) may be set before the object is live; velocities and forces
// need the body in a world (object active, component enabled, physics installed): forces
// given to a body outside the world are dropped. Bad values (non-finite, a mass <= 0) are
// logged once and replaced by safe ones.
//
// Units: kilograms, metres, seconds, radians for angular velocity. Centre of mass: local
// offset in metres, in the object's rotation frame (scale not applied); by default the
// volume-weighted centre of the body's colliders.
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace bm {

namespace detail {
struct BodyProxy;
class WorldImpl;
struct BodyBuilder;
}  // namespace detail

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kg);
    // Drag: each step v *= 1 / (1 + drag * dt); angular drag likewise for the spin.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t rigidbodyConstraints);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    // Velocity of the body at a world point (spin included).
    Vec3 getPointVelocity(Vec3 worldPoint) const;

    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);

    // Kinematic: move there during the next step. Non-kinematic: teleport at the next step.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);
    // Pose of the body (the object's pose as the physics world has it).
    Vec3 position() const;
    Quat rotation() const;

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    bool inWorld() const { return proxy_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onTransformParentChanged() override;

private:
    friend class detail::WorldImpl;
    friend struct detail::BodyBuilder;
    // Logs once per body; finite() returns false (logged) when v has a non-finite component.
    void reportBad(const char* what) const;
    bool finite(Vec3 v, const char* what) const;

    detail::BodyProxy* proxy_ = nullptr;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    uint32_t constraints_ = FreezeNone;
    Vec3 velocity_{0.f};
    Vec3 angularVelocity_{0.f};
    Vec3 centerOfMass_{0.f};
    bool centerOfMassSet_ = false;
    mutable bool badValueLogged_ = false;
};

}  // namespace bm
