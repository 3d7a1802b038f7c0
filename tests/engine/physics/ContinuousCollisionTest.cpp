#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {
struct ContinuousCollisionTest : PhysicsFixture {};
}  // namespace

// Falling fast onto a floor, a body stops at it: it never ends a step deeper inside than the
// contact margin, however far a step carries it.
TEST_F(ContinuousCollisionTest, AFastBodyStopsAtTheFloorInsteadOfSinkingIn) {
    ground();
    for (float speed : {6.f, 12.f, 30.f}) {
        auto& c = box("Crate", Vec3(0, 3, 0), Vec3(0.6f, 1.8f, 0.6f));
        Rigidbody& rb = body(c, 80.f);
        rb.setVelocity(Vec3(0, -speed, 0));
        float lowest = 10.f;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            lowest = std::min(lowest, c.transform().position().y - 0.9f);  // the crate's bottom
        }
        EXPECT_GT(lowest, -0.04f) << speed;
        EXPECT_NEAR(c.transform().position().y, 0.9f, 0.03f) << speed;
        destroy(c.gameObject());
        frames(1);
    }
}

// A ball thrown at a thin wall does not come out on the other side.
TEST_F(ContinuousCollisionTest, AFastBallDoesNotPassThroughAThinWall) {
    box("Wall", Vec3(0, 1, 5), Vec3(10, 4, 0.2f));
    auto& ballObject = object("Ball", Vec3(0, 1, 0));
    auto& ball = ballObject.addComponent<SphereCollider>();
    ball.setRadius(0.1f);
    Rigidbody& rb = body(ball, 0.5f);
    rb.setUseGravity(false);
    rb.setVelocity(Vec3(0, 0, 55));  // 1.1 m a step, more than five times the wall's thickness
    frames(10);
    EXPECT_LT(ballObject.transform().position().z, 5.f);
}
