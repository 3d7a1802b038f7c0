#include <cmath>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::ContactLog;
using bm::test::PhysicsFixture;

namespace {

// Walks a controller forward (+z) at 4 m/s with gravity for a number of fixed steps.
class Walker : public Behaviour {
public:
    CharacterController* controller = nullptr;
    float fall = 0.f;
    bool walk = true;
    void fixedUpdate() override {
        if (controller->isGrounded()) fall = 0.f;
        fall -= 9.81f * Time::deltaTime();
        const Vec3 motion = Vec3(0, fall, walk ? 4.f : 0.f) * Time::deltaTime();
        controller->move(motion);
    }
};

struct CharacterControllerTest : PhysicsFixture {
    CharacterController* cc = nullptr;
    Walker* walker = nullptr;

    void SetUp() override { ground(); }
    void spawn(Vec3 at) {
        GameObject& o = object("Walker", at);
        cc = &o.addComponent<CharacterController>();
        cc->setCenter(Vec3(0, 1, 0));
        walker = &o.addComponent<Walker>();
        walker->controller = cc;
    }
    // A ramp rising along +z from z = 2 to the given angle, 20 m long.
    void ramp(float degrees) {
        auto& r = box("Ramp", Vec3(0.f), Vec3(10, 1, 20));
        r.transform().setRotation(Quaternion::euler(-degrees, 0, 0));
        // Lower front edge of its top face at (z 2, y 0).
        const Vec3 topFront = r.transform().transformPoint(Vec3(0, 0.5f, -10));
        r.transform().setPosition(Vec3(0, 0, 2) - (topFront - r.transform().position()));
    }
    float y() const { return cc->transform().position().y; }
};

struct SlopeCase {
    const char* what;
    float degrees;
    bool climbs;
};

TEST_F(CharacterControllerTest, WalksUpGentleSlopesAndNotSteepOnes) {
    const SlopeCase cases[] = {
        {"20 degrees", 20.f, true}, {"40 degrees", 40.f, true}, {"60 degrees", 60.f, false}};
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ramp(c.degrees);
        spawn(Vec3(0.f));
        frames(100);  // 8 m of walking
        EXPECT_TRUE(cc->isGrounded());
        if (c.climbs) {
            const float z = cc->transform().position().z;
            EXPECT_GT(z, 6.f);
            // The rounded bottom rests on the slope above the point under its axis.
            const float a = c.degrees * kDeg2Rad;
            const float lift = (cc->radius() * (1.f - std::cos(a)) + cc->skinWidth) / std::cos(a);
            EXPECT_NEAR(y(), (z - 2.f) * std::tan(a) + lift, 0.05f);
        } else {
            EXPECT_LT(y(), cc->stepOffset + 0.05f);
            EXPECT_LT(cc->transform().position().z, 2.5f);
            EXPECT_TRUE(cc->collisionFlags() & CollisionSides);
        }
        destroy(*GameObject::find("Ramp"));
        destroy(cc->gameObject());
        frames(1);
    }
}

TEST_F(CharacterControllerTest, StepsUpLowLedgesOnly) {
    box("Low", Vec3(0, 0.1f, 5), Vec3(10, 0.2f, 2));
    box("High", Vec3(0, 0.25f, 12), Vec3(10, 0.5f, 2));
    spawn(Vec3(0.f));
    frames(60);  // 4.8 m: onto the low ledge
    EXPECT_NEAR(y(), 0.2f + cc->skinWidth, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
    frames(100);  // on to the high one, which stops it
    EXPECT_NEAR(y(), cc->skinWidth, 0.03f);
    // Stopped with the rounded bottom against the ledge's edge, 0.5 m up at z 11.
    EXPECT_GT(cc->transform().position().z, 11.f - cc->radius() - cc->skinWidth - 0.01f);
    EXPECT_LT(cc->transform().position().z, 11.f - cc->radius());
    EXPECT_TRUE(cc->collisionFlags() & CollisionSides);
    EXPECT_NEAR(cc->velocity().z, 0.f, 0.01f);
}

TEST_F(CharacterControllerTest, FallsLandsAndReportsItsVelocity) {
    spawn(Vec3(0, 3, 0));
    walker->walk = false;
    frames(2);  // the walker's first fixed step comes after its start()
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(cc->velocity().y, 0.f);
    frames(60);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(y(), cc->skinWidth, 0.02f);
}

TEST_F(CharacterControllerTest, StopsUnderACeilingAndEntersTriggers) {
    box("Ceiling", Vec3(0, 3.5f, 0), Vec3(4, 1, 4));
    auto& zone = box("Zone", Vec3(0, 1, 3), Vec3(2, 2, 2));
    zone.setIsTrigger(true);
    auto& log = zone.gameObject().addComponent<ContactLog>();
    spawn(Vec3(0.f));
    walker->walk = false;
    frames(2);
    const uint32_t flags = cc->move(Vec3(0, 5, 0));
    EXPECT_TRUE(flags & CollisionAbove);
    EXPECT_NEAR(y(), 1.f - cc->skinWidth, 0.02f);  // the head stops skin short of the ceiling at 3
    walker->walk = true;
    frames(40);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "TriggerEnter Walker");
}

TEST_F(CharacterControllerTest, BodiesBumpIntoIt) {
    spawn(Vec3(0.f));
    walker->walk = false;
    Rigidbody& ball = body(object("Ball", Vec3(0, 1, -4)).addComponent<SphereCollider>());
    ball.setVelocity(Vec3(0, 0, 6));
    frames(60);
    EXPECT_LT(ball.transform().position().z, -0.8f);  // stopped by the capsule, not through it
    EXPECT_NEAR(cc->transform().position().z, 0.f, 1e-4f);
}

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove) {
    spawn(Vec3(0.f));
    walker->setEnabled(false);
    cc->setEnabled(false);
    EXPECT_EQ(cc->move(Vec3(0, 0, 1)), CollisionNone);
    EXPECT_EQ(cc->transform().position(), Vec3(0.f));
}

}  // namespace
