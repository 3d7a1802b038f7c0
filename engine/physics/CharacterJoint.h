#pragma once
// CharacterJoint: holds the rigid body on its object to `connectedBody` at a shared point, the
// way a limb hangs from the body (a ragdoll's shoulder, hip or knee). Bullet constraints
// underneath; the two bodies joined never collide with each other.
//
// The rest pose is the bodies' pose when the joint first comes into a world with both of
// them (a scene's first step: the bind pose); the limits are angles away from it:
//   Cone:  the twist axis may swing up to swingLimit degrees in any direction and turn about
//          itself up to twistLimit degrees each way (shoulders, hips, the neck);
//   Hinge: the object turns about the hinge axis only, between lowLimit and highLimit
//          degrees, positive by the right-hand rule about the axis (knees, elbows).
// Axes and the anchor are in this object's local frame. A joint between two kinematic bodies
// rests: it acts once either side is simulated.
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace bm {

namespace detail {
struct JointProxy;
class WorldImpl;
struct JointBuilder;
}  // namespace detail

class CharacterJoint : public Behaviour {
public:
    enum class Kind { Cone, Hinge };

    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint& other);
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    Kind kind = Kind::Cone;
    Vec3 anchor{0.f};           // where the bodies meet, local
    Vec3 axis{0.f, -1.f, 0.f};  // the twist axis (Cone) or the hinge axis (Hinge), local
    float swingLimit = 45.f;    // degrees
    float twistLimit = 20.f;    // degrees
    float lowLimit = -90.f;     // degrees, Hinge
    float highLimit = 0.f;      // degrees, Hinge

    // In a world with both bodies and their constraint built.
    bool isJoined() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::WorldImpl;
    friend struct detail::JointBuilder;
    detail::JointProxy* proxy_ = nullptr;
    // The rest pose, caught once: the joint's frame in the connected object's frame.
    bool restCaught_ = false;
    Vec3 restPosition_{0.f};
    Quat restRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace bm
