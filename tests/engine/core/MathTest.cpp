/*
 * Pins down the conventions of the math helpers: the directions in which Euler angles turn, the
 * order they are combined in, and how the scalar and vector helpers treat wrapping, clamping and
 * tiny input. Each test compares results with hand-worked values, within a tolerance where
 * rounding matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/support/ExpectNear.h"

using namespace bm;
using bm::test::expectNear;

// The frame: positive yaw turns forward to the right, positive pitch looks down.
TEST(Math, EulerFrameAndOrder) {
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward, Vector3::right);
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward, Vector3::down);
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right, Vector3::up);
    // Z first, then X, then Y: rolling first leaves forward alone, then pitch and yaw act.
    const Quat q = Quaternion::euler(30, 60, 45);
    const Quat manual = Quaternion::angleAxis(60, Vector3::up) * Quaternion::angleAxis(30, Vector3::right) *
                        Quaternion::angleAxis(45, Vector3::forward);
    // A quaternion and its negative are the same rotation, so the dot product may come out near 1
    // or near -1; the absolute value accepts both.
    EXPECT_NEAR(std::fabs(Quaternion::dot(q, manual)), 1.f, 1e-5f);
}

TEST(Math, EulerAnglesRoundTrip) {
    // Covers zero, angles near a full turn, negative angles, and a pitch of 89 close to the pole,
    // where yaw and roll become hard to tell apart.
    const Vec3 cases[] = {{0, 0, 0}, {30, 60, 45}, {350, 10, 200}, {-20, -30, -40}, {89, 120, 0}};
    for (Vec3 e : cases) {
        const Quat q = Quaternion::euler(e);
        const Vec3 back = Quaternion::eulerAngles(q);
        EXPECT_GE(back.x, 0.f);
        EXPECT_LT(back.y, 360.f);
        // Compares rotations, not the three numbers, since different angles can describe the same
        // turn: -20 may come back as 340.
        EXPECT_NEAR(Quaternion::angle(Quaternion::euler(back), q), 0.f, 0.05f)
            << e.x << " " << e.y << " " << e.z;
    }
}

TEST(Math, LookRotationAndSignedAngle) {
    expectNear(Quaternion::lookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    expectNear(Quaternion::lookRotation(Vector3::right) * Vector3::up, Vector3::up);
    // Straight up still gives a valid rotation.
    expectNear(Quaternion::lookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.f, 1e-3f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.f, 1e-3f);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(10, 350), -20);
    // The short way from 350 to 10 is +20, and half of it gives 360; the result is not wrapped
    // back to 0.
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::lerp(0, 10, 2), 10);  // clamped
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::sign(0), 1);
    // Too short to have a usable direction, so zero comes back instead of a huge or invalid
    // vector.
    EXPECT_EQ(Vector3::normalized(Vec3(1e-7f)), Vector3::zero);
    expectNear(Vector3::moveTowards(Vec3(0), Vec3(10, 0, 0), 4), Vec3(4, 0, 0));
    expectNear(Vector3::projectOnPlane(Vec3(1, 1, 0), Vector3::up), Vec3(1, 0, 0));
}
