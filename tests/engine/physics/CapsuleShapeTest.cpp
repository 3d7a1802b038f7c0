// Both capsule colliders read their size from the one capsule definition; a copy carries it.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

using CapsuleShapeTest = PhysicsFixture;

template <class Capsule>
void sizeCapsule(Capsule& c) {
    c.setCenter(Vec3(0, 0.9f, 0));
    c.setRadius(0.3f);
    c.setHeight(1.8f);
}

void expectCapsule(const ColliderShape& s, int axis) {
    EXPECT_EQ(s.type, ColliderShape::Type::Capsule);
    EXPECT_FLOAT_EQ(s.center.y, 0.9f);
    EXPECT_FLOAT_EQ(s.radius, 0.3f);
    EXPECT_FLOAT_EQ(s.height, 1.8f);
    EXPECT_EQ(s.axis, axis);
}

TEST_F(CapsuleShapeTest, BothCollidersShareTheCapsuleAndACopyCarriesIt) {
    GameObject& hero = object("Hero", Vec3(0.f));
    auto& controller = hero.addComponent<CharacterController>();
    sizeCapsule(controller);
    GameObject& pillar = object("Pillar", Vec3(5, 0, 0));
    auto& capsule = pillar.addComponent<CapsuleCollider>();
    sizeCapsule(capsule);
    capsule.setDirection(CapsuleCollider::Z);

    expectCapsule(controller.shape(), 1);  // a character stands upright
    expectCapsule(capsule.shape(), CapsuleCollider::Z);
    // The shared base is no CapsuleCollider: the character's capsule is found as the controller only.
    EXPECT_EQ(hero.getComponent<CapsuleCollider>(), nullptr);

    expectCapsule(instantiate(hero).getComponent<CharacterController>()->shape(), 1);
    expectCapsule(instantiate(pillar).getComponent<CapsuleCollider>()->shape(), CapsuleCollider::Z);
}

}  // namespace
