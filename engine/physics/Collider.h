#pragma once
// Collider: the shape of an object for physics. A collider with a Rigidbody on its object or
// on an ancestor moves with that body (the nearest such body; its colliders form one compound
// shape); without one it is static. Moving a static collider's Transform from code moves it.
//
// A collider is in the physics world while its object is active and it is enabled
// (onEnable/onDisable), so objects created, activated, deactivated or destroyed mid-frame
// join or leave at once. A copy (instantiate) copies the settings and shares nothing.
//
// Triggers report onTriggerEnter/Stay/Exit; solid colliders report onCollisionEnter/Stay/Exit
// when one side is a non-kinematic body. See PhysicsWorld.h for the event rules.
//
// Sizes are in the object's local frame; the object's scale applies. A zero, negative or
// non-finite size is logged once and replaced by a small positive one.
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace bm {

namespace detail {
struct ColliderProxy;
class WorldImpl;
}  // namespace detail

// A collider's shape as the physics world reads it, in the object's local frame.
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule, Mesh };
    Type type = Type::Box;
    Vec3 center{0.f};
    Vec3 size{1.f};       // box: full extents
    float radius = 0.5f;  // sphere, capsule
    float height = 2.f;   // capsule: end to end, caps included
    int axis = 1;         // capsule: 0 = x, 1 = y, 2 = z
    const TriangleMesh* mesh = nullptr;

    static ColliderShape box(Vec3 center, Vec3 size) { return {Type::Box, center, size}; }
    static ColliderShape sphere(Vec3 center, float radius) {
        return {Type::Sphere, center, Vec3(1.f), radius};
    }
    static ColliderShape capsule(Vec3 center, float radius, float height, int axis) {
        return {Type::Capsule, center, Vec3(1.f), radius, height, axis};
    }
    static ColliderShape triangles(const TriangleMesh* mesh) {
        return {Type::Mesh, Vec3(0.f), Vec3(1.f), 0.5f, 2.f, 1, mesh};
    }
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(PhysicMaterial material);

    // The body this collider moves with; null when static or not in a physics world.
    Rigidbody* attachedRigidbody() const;
    bool inWorld() const { return proxy_ != nullptr; }

    virtual ColliderShape shape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTransformParentChanged() override;

protected:
    Collider() = default;
    Collider(const Collider& other);
    // Subclasses call this when a setter changed the shape; the world rebuilds it before
    // the next step or query.
    void shapeChanged();
    template <class T>
    void reshape(T& field, const T& value) {
        field = value;
        shapeChanged();
    }
    detail::ColliderProxy* proxy() const { return proxy_; }

private:
    friend class detail::WorldImpl;
    detail::ColliderProxy* proxy_ = nullptr;
    bool isTrigger_ = false;
    PhysicMaterial material_;
    mutable bool badShapeLogged_ = false;  // the world logs a bad size once per collider
};

class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) { reshape(center_, c); }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) { reshape(size_, s); }
    ColliderShape shape() const override { return ColliderShape::box(center_, size_); }

private:
    Vec3 center_{0.f};
    Vec3 size_{1.f};
};

class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) { reshape(center_, c); }
    float radius() const { return radius_; }
    void setRadius(float r) { reshape(radius_, r); }
    ColliderShape shape() const override { return ColliderShape::sphere(center_, radius_); }

private:
    Vec3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace bm
