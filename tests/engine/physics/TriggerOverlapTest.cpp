/*
 * Checks the overlap test behind trigger events, first on its own and then in a running world. The
 * table test hands pairs of Bullet shapes and their transforms straight to shapesOverlap, with no
 * world involved. The fixture test puts a trigger ball round a kinematic box, steps frames and
 * reads the events from a ContactLog, and also looks into Bullet's dispatcher for manifolds.
 */
#include <gtest/gtest.h>

#include "engine/physics/internal/TriggerOverlap.h"
#include "engine/physics/internal/WorldImpl.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::detail;
using namespace bm::test;

namespace {

btTransform at(btVector3 p, btQuaternion q = btQuaternion::getIdentity()) {
    return btTransform(q, p);
}

}  // namespace

TEST(TriggerOverlap, ShapesShareVolumeOrNot) {
    const btSphereShape ball(1);
    // btBoxShape takes half extents, so the box spans 2 x 4 x 6 m. The margin lies inside that
    // size, so the faces stay at 1, 2 and 3.
    btBoxShape box(btVector3(1, 2, 3));
    box.setMargin(0.04f);
    const btCapsuleShape capsule(0.5f, 2);  // a 3 m tall upright capsule
    // Turned a quarter about y, the box reaches 3 m along x instead of 1, so a ball at x = 3.5
    // with radius 1 reaches in to 2.5 and overlaps.
    const btQuaternion quarter(btVector3(0, 1, 0), SIMD_HALF_PI);
    // Each pair is about 0.1 m or more away from just touching, so rounding cannot flip an answer.
    // The corner case needs true distance: the ball's centre is 0.8 m off in x and y, about 1.13 m
    // from the edge, though the bounding boxes overlap.
    struct Case {
        const char* what;
        const btCollisionShape& a;
        btTransform ta;
        const btCollisionShape& b;
        btTransform tb;
        Overlap expected;
    } cases[] = {
        {"balls apart", ball, at({0, 0, 0}), ball, at({2.1f, 0, 0}), Overlap::No},
        {"balls overlapping", ball, at({0, 0, 0}), ball, at({1.9f, 0, 0}), Overlap::Yes},
        {"ball inside a box", ball, at({0, 0, 0}), box, at({0, 0, 0}), Overlap::Yes},
        {"ball beside a box's face", ball, at({2.1f, 0, 0}), box, at({0, 0, 0}), Overlap::No},
        {"ball into a box's face", box, at({0, 0, 0}), ball, at({1.9f, 0, 0}), Overlap::Yes},
        {"ball off a box's corner", ball, at({1.8f, 2.8f, 0}), box, at({0, 0, 0}), Overlap::No},
        {"ball beside a turned box", ball, at({3.5f, 0, 0}), box, at({0, 0, 0}, quarter), Overlap::Yes},
        {"ball by a capsule's cap", ball, at({0, 2.4f, 0}), capsule, at({0, 0, 0}), Overlap::Yes},
        {"ball above a capsule", ball, at({0, 2.6f, 0}), capsule, at({0, 0, 0}), Overlap::No},
        {"capsules side by side", capsule, at({0, 0, 0}), capsule, at({0.9f, 0.5f, 0}), Overlap::Yes},
        {"capsules apart", capsule, at({0, 0, 0}), capsule, at({1.1f, 0, 0}), Overlap::No},
        {"boxes apart", box, at({0, 0, 0}), box, at({2.1f, 0, 0}), Overlap::No},
        {"boxes overlapping", box, at({0, 0, 0}), box, at({1.9f, 0, 0}), Overlap::Yes},
        {"capsule into a box", capsule, at({1.4f, 0, 0}), box, at({0, 0, 0}), Overlap::Yes},
        {"capsule beside a box", capsule, at({1.6f, 0, 0}), box, at({0, 0, 0}), Overlap::No},
    };
    for (const Case& c : cases) EXPECT_EQ(shapesOverlap(c.a, c.ta, c.b, c.tb), c.expected) << c.what;
}

class TriggerPairTest : public PhysicsFixture {};

// A trigger ball round a parked (kinematic) car overlaps it every step: its events come from
// the overlap test, and Bullet solves no contact manifold for the pair.
TEST_F(TriggerPairTest, ATriggerRoundAParkedCarMeetsItWithoutContactPoints) {
    auto& car = box("Car", Vec3(0, 0.7f, 0), Vec3(1.9f, 1.4f, 4.4f));
    body(car).setIsKinematic(true);
    auto& zone = object("LockVehicle", Vec3(0, 1, 0)).addComponent<SphereCollider>();
    zone.setRadius(3.5f);
    zone.setIsTrigger(true);
    auto& log = zone.gameObject().addComponent<ContactLog>();
    frames(3);
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"TriggerEnter Car", "TriggerStay Car", "TriggerStay Car"}));
    EXPECT_EQ(world().impl().bt().getDispatcher()->getNumManifolds(), 0);
    // The car is 4.4 m long, so its near face is now at z = 6 - 2.2 = 3.8, outside the ball's 3.5
    // m radius.
    car.transform().setPosition(Vec3(0, 0.7f, 6.f));
    frames(1);
    EXPECT_EQ(log.take(), std::vector<std::string>{"TriggerExit Car"});
}
