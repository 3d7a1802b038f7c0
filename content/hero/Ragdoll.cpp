#include "content/hero/Ragdoll.h"

#include <string>

#include "content/hero/HeroRig.h"
#include "content/world/GameLayers.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace content {

using namespace bm;
namespace B = HeroBones;
using Kind = CharacterJoint::Kind;

namespace {

struct BonePart {
    std::string_view bone;
    std::string_view parent;  // empty: the root of the ragdoll
    float mass;
    enum Shape { Box, Sphere, Limb } shape;
    Vec3 size;  // box: extents; sphere: x radius; limb: x radius, y length (hanging along -y)
    Vec3 centre;
    Kind kind;
    Vec3 axis;
    float a, b;  // cone: swing, twist; hinge: low, high (degrees)
};

// Masses add up to kRagdollMass; shapes a little inside the mannequin's flesh, so limbs that
// touch the body at rest do not start out pressed into it. Elbows fold forwards (negative about
// x), knees backwards (positive).
// clang-format off
const BonePart kParts[] = {
    {B::Hips,          {},              10.f, BonePart::Box,    {0.34f, 0.2f, 0.22f}, {0.f, 0.f, 0.f},   Kind::Cone,  {0, 1, 0},  0,    0},
    {B::Spine,         B::Hips,         15.f, BonePart::Box,    {0.38f, 0.5f, 0.24f}, {0.f, 0.27f, 0.f}, Kind::Cone,  {0, 1, 0},  30,   20},
    {B::Head,          B::Spine,        4.f,  BonePart::Sphere, {0.14f, 0, 0},        {0.f, 0.1f, 0.f},  Kind::Cone,  {0, 1, 0},  35,   30},
    {B::LeftUpperArm,  B::Spine,        2.f,  BonePart::Limb,   {0.05f, 0.3f, 0},     {},                Kind::Cone,  {0, -1, 0}, 70,   30},
    {B::LeftLowerArm,  B::LeftUpperArm, 1.5f, BonePart::Limb,   {0.045f, 0.28f, 0},   {},                Kind::Hinge, {1, 0, 0},  -140, 2},
    {B::RightUpperArm, B::Spine,        2.f,  BonePart::Limb,   {0.05f, 0.3f, 0},     {},                Kind::Cone,  {0, -1, 0}, 70,   30},
    {B::RightLowerArm, B::RightUpperArm, 1.5f, BonePart::Limb,  {0.045f, 0.28f, 0},   {},                Kind::Hinge, {1, 0, 0},  -140, 2},
    {B::LeftUpperLeg,  B::Hips,         6.f,  BonePart::Limb,   {0.07f, 0.45f, 0},    {},                Kind::Cone,  {0, -1, 0}, 50,   15},
    {B::LeftLowerLeg,  B::LeftUpperLeg, 4.f,  BonePart::Limb,   {0.06f, 0.47f, 0},    {},                Kind::Hinge, {1, 0, 0},  -2,   140},
    {B::RightUpperLeg, B::Hips,         6.f,  BonePart::Limb,   {0.07f, 0.45f, 0},    {},                Kind::Cone,  {0, -1, 0}, 50,   15},
    {B::RightLowerLeg, B::RightUpperLeg, 4.f, BonePart::Limb,   {0.06f, 0.47f, 0},    {},                Kind::Hinge, {1, 0, 0},  -2,   140},
};
// clang-format on

Collider& collider(GameObject& bone, const BonePart& part) {
    switch (part.shape) {
        case BonePart::Box: {
            auto& box = bone.addComponent<BoxCollider>();
            box.setSize(part.size);
            box.setCenter(part.centre);
            return box;
        }
        case BonePart::Sphere: {
            auto& sphere = bone.addComponent<SphereCollider>();
            sphere.setRadius(part.size.x);
            sphere.setCenter(part.centre);
            return sphere;
        }
        case BonePart::Limb:
            break;
    }
    auto& capsule = bone.addComponent<CapsuleCollider>();
    capsule.setRadius(part.size.x);
    capsule.setHeight(part.size.y);
    capsule.setCenter({0.f, -part.size.y * 0.5f, 0.f});
    return capsule;
}

}  // namespace

std::vector<Rigidbody*> addMannequinRagdoll(GameObject& character) {
    // Bones of one body touching each other would be most of a falling ragdoll's contacts;
    // the joints' limits keep the limbs out of the body instead.
    layers::defineGameLayers();
    Physics::ignoreLayerCollision(layers::Ragdoll, layers::Ragdoll);
    std::vector<Rigidbody*> bodies;
    for (const BonePart& part : kParts) {
        Transform* bone = findHeroBone(character, part.bone);
        if (!bone) {
            Log::warning(character.name() + " has no bone " + std::string(part.bone) +
                         "; its ragdoll lacks it");
            continue;
        }
        GameObject& o = bone->gameObject();
        o.setLayer(layers::Ragdoll);
        auto& body = o.addComponent<Rigidbody>();
        body.setMass(part.mass);
        body.setIsKinematic(true);
        // Enough drag that a body that has fallen lies still within a few seconds.
        body.setDrag(0.1f);
        body.setAngularDrag(2.f);
        collider(o, part).setEnabled(false);
        bodies.push_back(&body);
        if (part.parent.empty()) continue;
        Transform* parent = findHeroBone(character, part.parent);
        Rigidbody* parentBody = parent ? parent->gameObject().getComponent<Rigidbody>() : nullptr;
        if (!parentBody) continue;
        auto& joint = o.addComponent<CharacterJoint>();
        joint.connectedBody = parentBody;
        joint.kind = part.kind;
        joint.axis = part.axis;
        if (part.kind == Kind::Hinge) {
            joint.lowLimit = part.a;
            joint.highLimit = part.b;
        } else {
            joint.swingLimit = part.a;
            joint.twistLimit = part.b;
        }
    }
    return bodies;
}

}  // namespace content
