#include "engine/physics/RaycastVehicle.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <functional>

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

struct RaycastVehicleTest : PhysicsFixture {
    // A 1200 kg car facing +z: a 2 x 0.6 x 4 m chassis on four wheels hanging 0.3 m under it.
    RaycastVehicle& car(const std::string& name, Vec3 at) {
        auto& chassis = box(name, at, Vec3(2, 0.6f, 4));
        body(chassis, 1200.f);
        auto& v = chassis.gameObject().addComponent<RaycastVehicle>();
        for (float x : {-0.9f, 0.9f})
            for (float z : {1.4f, -1.4f}) {
                WheelSettings w;
                w.connectionPoint = Vec3(x, -0.3f, z);
                v.addWheel(w);
            }
        return v;
    }
    static void drive(RaycastVehicle& v, float torque, float steer, float brake) {
        for (size_t i = 0; i < v.wheels.size(); ++i) {
            const bool front = v.wheels[i].settings.connectionPoint.z > 0.f;
            v.wheels[i].motorTorque = front ? 0.f : torque;
            v.wheels[i].steerAngle = front ? steer : 0.f;
            v.wheels[i].brakeTorque = brake;
        }
    }
};

TEST_F(RaycastVehicleTest, SettlesOnItsSpringsOverTriggersToo) {
    auto& road = ground();
    // A trigger slab on the road: wheel rays pass through it to the road.
    box("Slab", Vec3(10, 0.25f, 0), Vec3(6, 0.5f, 8)).setIsTrigger(true);
    RaycastVehicle& a = car("A", Vec3(0, 1.5f, 0));
    RaycastVehicle& b = car("B", Vec3(10, 1.5f, 0));
    frames(150);
    // Each spring carries a quarter: compression g / (4 k) = 0.12 m of the 0.3 m rest length.
    const float expected = 0.35f + (0.3f - 9.81f / 80.f) + 0.3f;
    for (RaycastVehicle* v : {&a, &b}) {
        SCOPED_TRACE(v->gameObject().name());
        EXPECT_NEAR(v->transform().position().y, expected, 0.02f);
        EXPECT_NEAR(glm::length(v->getComponent<Rigidbody>()->velocity()), 0.f, 0.02f);
        for (const Wheel& w : v->wheels) {
            EXPECT_TRUE(w.state.grounded);
            EXPECT_EQ(w.state.groundCollider, &road);
            EXPECT_NEAR(w.state.position.y, 0.35f, 0.02f);
            EXPECT_NEAR(w.state.contactNormal.y, 1.f, 1e-3f);
        }
        EXPECT_FALSE(v->getComponent<Rigidbody>()->isSleeping());  // a chassis never sleeps
    }
}

TEST_F(RaycastVehicleTest, DrivesSteersRightAndBrakes) {
    ground();
    RaycastVehicle& v = car("Car", Vec3(0, 1.f, 0));
    frames(50);
    drive(v, 600.f, 0.f, 0.f);
    frames(100);
    const float speed = v.forwardSpeed();
    EXPECT_GT(speed, 3.f);
    EXPECT_GT(v.transform().position().z, 3.f);
    EXPECT_NEAR(v.transform().position().x, 0.f, 0.05f);
    EXPECT_GT(v.wheels[0].state.rpm, 0.f);
    // Positive steer angle turns right: the heading swings towards +x.
    drive(v, 300.f, 20.f, 0.f);
    frames(50);
    EXPECT_GT(v.transform().forward().x, 0.2f);
    EXPECT_GT(v.transform().position().x, 0.3f);
    // The front wheel's axle, seen from the chassis, is turned by the steer angle.
    const Vec3 axle = glm::inverse(v.transform().rotation()) * (v.wheels[0].state.rotation * Vector3::right);
    EXPECT_NEAR(axle.z, -std::sin(20.f * kDeg2Rad), 0.01f);
    EXPECT_NEAR(axle.y, 0.f, 0.01f);
    drive(v, 0.f, 0.f, 4000.f);
    frames(100);
    EXPECT_NEAR(v.forwardSpeed(), 0.f, 0.05f);
}

// A parked (kinematic) car casts its wheels once and then stands on what they found until it is
// moved, its wheels change, or a collider leaves the world; its wheels' state stays as cast.
TEST_F(RaycastVehicleTest, AParkedCarCastsItsWheelsOnlyWhenSomethingChanged) {
    auto& road = ground();
    auto& kerb = box("Kerb", Vec3(20, -0.4f, 0), Vec3(10, 1, 10));  // 0.1 m above the road
    RaycastVehicle& v = car("Parked", Vec3(0, 0.85f, 0));
    v.getComponent<Rigidbody>()->setIsKinematic(true);
    frames(2);
    auto castsOver = [&](int n) {
        const uint64_t before = world().raysCast();
        frames(n);
        return world().raysCast() - before;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t casts;  // over the next 10 steps
    };
    const Case cases[] = {
        {"standing still", [] {}, 0},
        {"moved by code", [&] { v.transform().setPosition(Vec3(20, 0.85f, 0)); }, 4},
        {"a wheel changed", [&] { v.wheels[0].settings.radius = 0.3f; }, 4},
        {"steered", [&] { v.wheels[0].steerAngle = 10.f; }, 4},
        {"a collider gone", [&] { bm::destroy(road.gameObject()); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(castsOver(10), c.casts);
        for (const Wheel& w : v.wheels) {
            EXPECT_TRUE(w.state.grounded);
            EXPECT_EQ(w.state.groundCollider, v.transform().position().x > 10.f ? &kerb : &road);
        }
    }
    // It still stands on the kerb where it was moved, its wheels on the kerb's top.
    EXPECT_NEAR(v.wheels[1].state.position.y, 0.45f, 0.02f);
}

// Each wheel's ray is tested against what the broadphase found in the four wheels' reach: it
// must find what one ray through the whole world finds, whatever lies under the car.
TEST_F(RaycastVehicleTest, EachWheelFindsWhatARayThroughTheWorldFinds) {
    ground();
    // Kerbs of several heights, a slope, a trigger and a crate (a body) under the car's way.
    for (int i = 0; i < 12; ++i)
        box("Kerb" + std::to_string(i),
            Vec3(-3.f + 0.55f * i, -0.45f + 0.03f * (i % 4), 1.f + 0.9f * (i % 3)), Vec3(0.5f, 1.f, 0.8f));
    box("Slope", Vec3(2, -0.2f, -2), Vec3(3, 0.5f, 3))
        .transform()
        .setRotation(Quaternion::euler(Vec3(0, 0, 8)));
    box("Zone", Vec3(0, 0.3f, 0), Vec3(2, 0.6f, 2)).setIsTrigger(true);
    body(box("Crate", Vec3(-1, 0.25f, -1), Vec3(0.5f)), 5.f).setIsKinematic(true);
    RaycastVehicle& v = car("Car", Vec3(-6, 0.9f, 0));
    v.getComponent<Rigidbody>()->setIsKinematic(true);
    frames(2);
    int grounded = 0, onKerbs = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        v.transform().setPosition(Vec3(-6.f + 0.2f * step, 0.9f, std::sin(0.3f * step)));
        v.transform().setRotation(Quaternion::euler(Vec3(0, 7.f * step, 0)));
        frames(1);
        for (const Wheel& w : v.wheels) {
            const Vec3 mount = v.transform().transformPoint(w.settings.connectionPoint);
            const float reach = w.settings.suspensionRestLength + w.settings.radius;
            const Collider* expected = nullptr;
            Vec3 point(0.f);
            for (const RaycastHit& hit : Physics::raycastAll(
                     mount, -v.transform().up(), reach, Physics::kAllLayers, QueryTriggerInteraction::Ignore))
                if (hit.rigidbody != v.getComponent<Rigidbody>()) {
                    expected = hit.collider;
                    point = hit.point;
                    break;
                }
            EXPECT_EQ(w.state.groundCollider, expected);
            EXPECT_EQ(w.state.grounded, expected != nullptr);
            if (!expected) continue;
            ++grounded;
            onKerbs += expected->gameObject().name().starts_with("Kerb");
            EXPECT_NEAR(glm::length(w.state.contactPoint - point), 0.f, 1e-3f);
        }
    }
    EXPECT_GT(grounded, 150);
    EXPECT_GT(onKerbs, 10);
}

}  // namespace
