/*
 * Lets bodies land on floors, overlap a trigger zone or lose their support, then checks which
 * contact events the behaviours hear. Most tests build the objects, attach a ContactLog before the
 * first step so that no Enter is missed, run a fixed number of frames and compare the logged
 * lines. Filter tests switch layers or collider pairs off and on between runs and empty the log
 * with take() so that old lines do not count. The last test looks at the body's position instead
 * of a log.
 */
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::ContactLog;
using bm::test::PhysicsFixture;
using Lines = std::vector<std::string>;

namespace {

using CollisionEventsTest = PhysicsFixture;

TEST_F(CollisionEventsTest, LandingReportsImpactSpeedToBothSides) {
    auto& groundLog = ground().gameObject().addComponent<ContactLog>();
    auto& ball = object("Ball", Vec3(0, 5.5f, 0)).addComponent<SphereCollider>();
    Rigidbody& rb = body(ball);
    auto& ballLog = ball.gameObject().addComponent<ContactLog>();
    // A 5 m fall lasts about 1.01 s, some 51 steps of 0.02 s, so 70 frames leave time for stays
    // after the landing.
    frames(70);
    ASSERT_FALSE(ballLog.collisions.empty());
    EXPECT_EQ(ballLog.lines.front(), "CollisionEnter Ground");
    EXPECT_EQ(groundLog.lines.front(), "CollisionEnter Ball");
    EXPECT_EQ(ballLog.lines.back(), "CollisionStay Ground");

    // Speed after falling h metres is sqrt(2gh): sqrt(98.1) is about 9.9 m/s.
    const float impact = std::sqrt(2.f * 9.81f * 5.f);
    const Collision& mine = ballLog.collisions.front();
    EXPECT_NEAR(mine.relativeVelocity.y, impact, 0.3f);  // the ground comes up at the ball
    // The ground has a collider but no Rigidbody, so the ball is told of none.
    EXPECT_EQ(mine.rigidbody, nullptr);
    ASSERT_FALSE(mine.contacts.empty());
    EXPECT_NEAR(mine.contacts[0].normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(mine.contacts[0].point.y, 0.f, 0.05f);
    EXPECT_GT(mine.impulse.y, 0.f);
    // The same contact from the other side: velocity and normal change sign, and thisCollider is
    // the receiver's own collider.
    const Collision& theirs = groundLog.collisions.front();
    EXPECT_NEAR(theirs.relativeVelocity.y, -impact, 0.3f);
    EXPECT_EQ(theirs.rigidbody, &rb);
    EXPECT_NEAR(theirs.contacts[0].normal.y, -1.f, 1e-3f);
    EXPECT_EQ(theirs.contacts[0].thisCollider->gameObject().name(), "Ground");

    // Lifted off: the pair ends.
    rb.setVelocity(Vec3(0, 8, 0));
    // At 8 m/s upwards the ball rises about 0.75 m in these 0.1 s, well clear of the ground.
    frames(5);
    EXPECT_EQ(ballLog.lines.back(), "CollisionExit Ground");
}

TEST_F(CollisionEventsTest, ChildColliderReportsToItsObjectAndTheBody) {
    ground();
    GameObject& car = object("Car", Vec3(0, 3, 0));
    // The car has a body but no collider of its own, so whatever its log hears comes through the
    // wheel.
    car.addComponent<Rigidbody>();
    auto& carLog = car.addComponent<ContactLog>();
    GameObject& wheel = object("Wheel", Vec3(0, 3, 0));
    wheel.transform().setParent(&car.transform());
    wheel.addComponent<BoxCollider>();
    auto& wheelLog = wheel.addComponent<ContactLog>();
    frames(60);
    ASSERT_FALSE(wheelLog.lines.empty());
    EXPECT_EQ(wheelLog.lines.front(), "CollisionEnter Ground");
    // Equal lists mean that both objects hear the same events in the same order, with none doubled
    // or dropped.
    EXPECT_EQ(carLog.lines, wheelLog.lines);
}

// Stays go on to the behaviours that take them, on the collider's object and its body's, after
// every behaviour there that ignores them has marked itself.
TEST_F(CollisionEventsTest, StaysReachOnlyTheBehavioursThatTakeThem) {
    // Overrides no handler, so the default ones run and mark it as not taking the event.
    struct Quiet : Behaviour {};
    // Takes one kind of stay and ignores the other, to show that the two are marked separately.
    struct TriggerStays : Behaviour {
        int stays = 0;
        void onTriggerStay(Collider&) override { ++stays; }
    };
    ground();
    GameObject& car = object("Car", Vec3(0, 0.5f, 0));
    car.addComponent<Rigidbody>();
    auto& carQuiet = car.addComponent<Quiet>();
    auto& carTriggers = car.addComponent<TriggerStays>();
    auto& carLog = car.addComponent<ContactLog>();
    GameObject& wheel = object("Wheel", Vec3(0, 0.5f, 0));
    wheel.transform().setParent(&car.transform());
    wheel.addComponent<BoxCollider>();
    auto& wheelQuiet = wheel.addComponent<Quiet>();
    frames(30);
    for (const Behaviour* b :
         {static_cast<const Behaviour*>(&carQuiet), static_cast<const Behaviour*>(&wheelQuiet)}) {
        // The mark is set by a stay that arrives and finds the default handler. Collision stays
        // did arrive during the 30 frames; until a trigger stay does, the behaviour still counts
        // as taking them.
        EXPECT_FALSE(b->takesCollisionStay());
        EXPECT_TRUE(b->takesTriggerStay());  // no trigger stay came to it
    }
    EXPECT_FALSE(carTriggers.takesCollisionStay());
    EXPECT_EQ(carTriggers.stays, 0);
    // Counted after the others have marked themselves: ten more frames must add exactly ten lines,
    // one stay per step, so skipping them costs the log nothing.
    const size_t before = carLog.lines.size();
    frames(10);
    ASSERT_EQ(carLog.lines.size(), before + 10);  // the body's object hears its child's stays
    EXPECT_EQ(carLog.lines.back(), "CollisionStay Ground");
    EXPECT_TRUE(carLog.takesCollisionStay());
}

TEST_F(CollisionEventsTest, KinematicAndStaticPairsReportNothing) {
    auto& groundLog = ground().gameObject().addComponent<ContactLog>();
    // The 1 m box centred at y 0.5 touches the ground, so the silence comes from the kind of pair
    // and not from a gap.
    body(box("Parked", Vec3(0, 0.5f, 0), Vec3(1))).setIsKinematic(true);
    frames(5);
    EXPECT_EQ(groundLog.take(), Lines{});
}

struct FilterCase {
    const char* what;
    int crateLayer, groundLayer;
    bool ignoreLayers, ignorePair;
    // Whether the crate is still on the floor after the filter has been applied, not whether it
    // ever touched it.
    bool landed;
};

TEST_F(CollisionEventsTest, LayerMatrixAndIgnoredPairs) {
    const FilterCase cases[] = {
        {"default: lands", 0, 0, false, false, true},
        {"other layers that collide: lands", 8, 9, false, false, true},
        {"layers ignored: falls through", 8, 9, true, false, false},
        {"the pair ignored: falls through", 0, 0, false, true, false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto& floor = ground();
        floor.gameObject().setLayer(c.groundLayer);
        auto& log = floor.gameObject().addComponent<ContactLog>();
        // The crate's bottom starts 0.1 m above the floor and comes to rest with the centre at y
        // 0.5.
        auto& crate = box("Crate", Vec3(0, 0.6f, 0), Vec3(1), c.crateLayer);
        body(crate);
        // Resting first: turning the pair off must also drop the contacts it already has.
        frames(20);
        // Both switches are set in every case, false included, so the first two cases also show
        // that setting false leaves the pair colliding.
        Physics::ignoreLayerCollision(c.crateLayer, c.groundLayer, c.ignoreLayers);
        Physics::ignoreCollision(crate, floor, c.ignorePair);
        EXPECT_EQ(Physics::getIgnoreLayerCollision(c.crateLayer, c.groundLayer), c.ignoreLayers);
        EXPECT_EQ(Physics::getIgnoreCollision(crate, floor), c.ignorePair);
        // Throws away the landing and its stays, so the first line heard afterwards belongs to the
        // filter change.
        log.take();
        frames(40);
        // A resting crate stays near 0.5; one that falls for 40 frames, 0.8 s, drops about 3 m, so
        // 0.4 separates the two clearly.
        const bool landed = crate.transform().position().y > 0.4f;
        EXPECT_EQ(landed, c.landed);
        if (!c.landed) {
            const Lines heard = log.take();
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.front(), "CollisionExit Crate");
        }
        // The setting belongs to the layer numbers, not to the objects, so destroying the crate
        // and floor would not undo it.
        Physics::ignoreLayerCollision(c.crateLayer, c.groundLayer, false);
        destroy(crate.gameObject());
        destroy(floor.gameObject());
        frames(1);
    }
}

TEST_F(CollisionEventsTest, IgnoredPairsDoNotTrigger) {
    auto& zone = box("Zone", Vec3(0, 0, 0), Vec3(4));
    zone.setIsTrigger(true);
    auto& log = zone.gameObject().addComponent<ContactLog>();
    auto& crate = box("Crate", Vec3(0, 0, 0), Vec3(1));
    // Without gravity the crate stays inside the zone, so the overlap lasts through both halves of
    // the test.
    body(crate).setUseGravity(false);
    // Must come before the first step, or the overlap would be reported before the pair is
    // ignored.
    Physics::ignoreCollision(zone, crate);
    frames(3);
    EXPECT_EQ(log.take(), Lines{});
    Physics::ignoreCollision(zone, crate, false);
    frames(1);
    // Allowing the pair again reports an overlap that was there all along as a fresh Enter, with
    // no Stay in the same step.
    EXPECT_EQ(log.take(), Lines{"TriggerEnter Crate"});
}

TEST_F(CollisionEventsTest, SleepingBodyFallsWhenItsFloorGoes) {
    auto& floor = box("Shelf", Vec3(0, 4.5f, 0), Vec3(4, 1, 4));
    ground();
    Rigidbody& rb = body(box("Crate", Vec3(0, 5.5f, 0), Vec3(1)));
    frames(200);
    // The test means something only if the body really sleeps, hence the ASSERT: an awake one
    // would fall anyway.
    ASSERT_TRUE(rb.isSleeping());
    // Removing the shelf has to wake the crate, or it would hang at y 5.5. The 5 m drop takes
    // about 1.01 s of the 1.2 s that follow.
    floor.gameObject().setActive(false);
    frames(60);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
