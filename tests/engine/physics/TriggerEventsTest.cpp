#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::ContactLog;
using bm::test::PhysicsFixture;
using Lines = std::vector<std::string>;

namespace {

// A static trigger zone (a 4 m cube around the origin) and a kinematic crate that code moves
// in and out.
struct TriggerEventsTest : PhysicsFixture {
    BoxCollider* zone = nullptr;
    BoxCollider* crate = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* crateLog = nullptr;

    void SetUp() override {
        zone = &box("Zone", Vec3(0, 2, 0), Vec3(4));
        zone->setIsTrigger(true);
        zoneLog = &zone->gameObject().addComponent<ContactLog>();
        crate = &box("Crate", Vec3(10, 2, 0), Vec3(1));
        body(*crate).setIsKinematic(true);
        crateLog = &crate->gameObject().addComponent<ContactLog>();
    }
    void moveCrate(Vec3 p) { crate->transform().setPosition(p); }
};

TEST_F(TriggerEventsTest, EnterStayExitOnBothSides) {
    frames(2);
    EXPECT_EQ(zoneLog->take(), Lines{});
    moveCrate(Vec3(0, 2, 0));
    frames(1);
    EXPECT_EQ(zoneLog->take(), Lines{"TriggerEnter Crate"});
    EXPECT_EQ(crateLog->take(), Lines{"TriggerEnter Zone"});
    frames(2);
    EXPECT_EQ(zoneLog->take(), (Lines{"TriggerStay Crate", "TriggerStay Crate"}));
    EXPECT_EQ(crateLog->take(), (Lines{"TriggerStay Zone", "TriggerStay Zone"}));
    moveCrate(Vec3(10, 2, 0));
    frames(2);
    EXPECT_EQ(zoneLog->take(), Lines{"TriggerExit Crate"});
    EXPECT_EQ(crateLog->take(), Lines{"TriggerExit Zone"});
}

TEST_F(TriggerEventsTest, DeactivatedInsideExitsAndReactivatedEntersAgain) {
    moveCrate(Vec3(0, 2, 0));
    frames(2);
    zoneLog->take();
    crateLog->take();

    crate->gameObject().setActive(false);
    frames(3);
    EXPECT_EQ(zoneLog->take(), Lines{"TriggerExit Crate"});  // once, and no more staying
    EXPECT_EQ(crateLog->take(), Lines{});                    // inactive objects get no callbacks
    crate->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(zoneLog->take(), Lines{"TriggerEnter Crate"});
    EXPECT_EQ(crateLog->take(), Lines{"TriggerEnter Zone"});

    // A disabled collider on an active object: both sides hear the exit.
    crate->setEnabled(false);
    frames(2);
    EXPECT_EQ(zoneLog->take(), Lines{"TriggerExit Crate"});
    EXPECT_EQ(crateLog->take(), Lines{"TriggerExit Zone"});
    crate->setEnabled(true);
    frames(1);
    EXPECT_EQ(zoneLog->take(), Lines{"TriggerEnter Crate"});
    crateLog->take();

    // The trigger itself going away counts the same from the other side.
    zone->gameObject().setActive(false);
    frames(2);
    EXPECT_EQ(crateLog->take(), Lines{"TriggerExit Zone"});
    zone->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(crateLog->take(), Lines{"TriggerEnter Zone"});
}

TEST_F(TriggerEventsTest, DestroyedInsideEndsSilently) {
    moveCrate(Vec3(0, 2, 0));
    frames(2);
    zoneLog->take();
    destroy(crate->gameObject());
    frames(3);
    EXPECT_EQ(zoneLog->take(), Lines{});
}

TEST_F(TriggerEventsTest, StaticCollidersAndTriggersDoNotMeet) {
    box("Post", Vec3(0, 2, 0), Vec3(1));
    auto& inner = box("Inner", Vec3(0, 2, 1), Vec3(1));
    inner.setIsTrigger(true);
    frames(3);
    EXPECT_EQ(zoneLog->take(), Lines{});
}

TEST_F(TriggerEventsTest, DynamicBodyFallingThroughAZone) {
    auto& ball = object("Ball", Vec3(0, 8, 0)).addComponent<SphereCollider>();
    body(ball);
    frames(80);
    Lines seen = zoneLog->take();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "TriggerEnter Ball");
    EXPECT_EQ(seen.back(), "TriggerExit Ball");
    for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], "TriggerStay Ball");
}

TEST_F(TriggerEventsTest, SolidTurnedIntoATriggerLetsGo) {
    auto& pad = box("Pad", Vec3(0, 20, 10), Vec3(4, 1, 4));
    auto& padLog = pad.gameObject().addComponent<ContactLog>();
    auto& ball = object("Ball", Vec3(0, 21, 10)).addComponent<SphereCollider>();
    body(ball);
    auto& ballLog = ball.gameObject().addComponent<ContactLog>();
    frames(30);
    EXPECT_EQ(ballLog.lines.front(), "CollisionEnter Pad");
    ballLog.take();
    padLog.take();
    pad.setIsTrigger(true);
    // Resting on it, the ball only touches: it enters once it sinks in, a step later.
    frames(2);
    EXPECT_EQ(ballLog.take(), (Lines{"CollisionExit Pad", "TriggerEnter Pad"}));
    frames(60);
    const Lines fell = padLog.take();
    EXPECT_EQ(fell.back(), "TriggerExit Ball");
    EXPECT_LT(ball.transform().position().y, 15.f);
}

TEST_F(TriggerEventsTest, TriggerOnABodyReportsToTheBodyObject) {
    // A get-in volume riding on a car: the volume's object and the car's object both hear.
    GameObject& car = object("Car", Vec3(0, 10, 20));
    body(car.addComponent<BoxCollider>()).setUseGravity(false);
    auto& carLog = car.addComponent<ContactLog>();
    GameObject& door = object("Door", Vec3(2, 10, 20));
    door.transform().setParent(&car.transform());
    auto& volume = door.addComponent<BoxCollider>();
    volume.setIsTrigger(true);
    auto& doorLog = door.addComponent<ContactLog>();
    frames(2);
    EXPECT_EQ(carLog.take(), Lines{});  // a body's own colliders never meet
    car.getComponent<Rigidbody>()->setVelocity(Vec3(0, 0, -10));
    moveCrate(Vec3(2, 10, 0));
    frames(150);  // 30 m: through the crate and past it
    const Lines heard = doorLog.take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "TriggerEnter Crate");
    EXPECT_EQ(heard.back(), "TriggerExit Crate");
    EXPECT_EQ(carLog.take(), heard);
}

}  // namespace
