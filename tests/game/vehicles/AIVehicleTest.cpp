// The traffic driver: its feeler rays, the blocked cycle, the hero in front, lights, junction
// exits, lane offsets, queueing, and leaving alone a car that is not its to drive.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "game/vehicles/AIVehicle.h"
#include "kits/traffic/RoadJunction.h"
#include "kits/traffic/RoadNode.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace bm::traffic;

namespace {

constexpr float kStep = 0.02f;
constexpr float kNose = 2.35f;  // z of the feeler origin on the test car

struct AIVehicleTest : test::PhysicsFixture {
    // A still car at `at` facing `yaw`: a kinematic box with the driver and its feeler origin.
    AIVehicle& car(const std::string& name, Vec3 at = Vec3(0.f), float yaw = 0.f) {
        GameObject& root = object(name, at);
        root.transform().setEulerAngles({0.f, yaw, 0.f});
        root.addComponent<Rigidbody>().setIsKinematic(true);
        auto& shape = root.addComponent<BoxCollider>();
        shape.setSize({1.8f, 1.2f, 4.4f});
        shape.setCenter({0.f, 0.6f, 0.f});
        auto& ai = root.addComponent<AIVehicle>();
        ai.vehicleStatus = VehicleStatus::AI;
        ai.forwardSpeed = 20.f;
        GameObject& nose = object("RaycastPoint", Vec3(0.f));
        nose.transform().setParent(&root.transform(), false);
        nose.transform().setLocalPosition({0.f, 0.6f, kNose});
        ai.raycastPoint = &nose.transform();
        return ai;
    }
    // A small block `distance` along feeler `ray`'s direction from the test car at the origin.
    static void blockOnRay(Vec3 origin, Vec3 direction, float distance) {
        box("Block", origin + Vector3::normalized(direction) * (distance + 0.1f), Vec3(0.2f, 1.f, 0.2f));
    }
    // Removes every object, for the next case of a table.
    void clear() {
        for (GameObject* o : engine.scenes().activeScene().rootObjects()) destroy(*o);
        frames(1);
    }
    RoadNode& node(const std::string& name, Vec3 at) { return object(name, at).addComponent<RoadNode>(); }
};

}  // namespace

TEST_F(AIVehicleTest, FeelerRaysSlowSteerAndStartTheWait) {
    struct Case {
        const char* what;
        Vec3 origin, direction;  // the ray, in the car's frame from the nose
        float distance, speed;
        float throttleDrop;      // from forwardSpeed
        float waitMin, waitMax;  // 0: no wait
        int steer;               // sign of the steering correction
    };
    const Case cases[] = {
        {"centre, near", {0, 0, 0}, {0, 0, 10}, 3.f, 20.f, 0.f, 5.f, 10.f, +1},
        // Slow enough for the room the look-ahead leaves before the block.
        {"centre, far", {0, 0, 0}, {0, 0, 10}, 8.f, 5.f, 0.f, 0.f, 0.f, +1},
        {"left, fast", {-1, 0, 0}, {-1, 0, 7}, 4.f, 20.f, 1.f, 0.f, 0.f, +1},
        {"left, at 10 km/h", {-1, 0, 0}, {-1, 0, 7}, 4.f, 10.f, 0.f, 0.f, 0.f, +1},
        // Both rays of a side start at the same corner: an obstacle touching it meets both.
        {"left, touching", {-1, 0, 0}, {-1, 0, 7}, 0.3f, 20.f, 2.f, 2.f, 5.f, +1},
        {"right, fast", {1, 0, 0}, {1, 0, 7}, 4.f, 20.f, 1.f, 0.f, 0.f, -1},
        {"right, touching", {1, 0, 0}, {1, 0, 7}, 0.3f, 20.f, 2.f, 2.5f, 5.f, -1},
        {"wide right", {1, 0, 0}, {3, 0, 6}, 3.f, 20.f, 1.f, 0.f, 0.f, -1},
        {"wide left", {-1, 0, 0}, {-3, 0, 6}, 3.f, 20.f, 1.f, 0.f, 0.f, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIVehicle& ai = car("Car");
        blockOnRay(Vec3(0.f, 0.6f, kNose) + c.origin, c.direction, c.distance);
        Physics::syncTransforms();
        ai.vehicleSpeed = c.speed;
        ai.drive(kStep);
        EXPECT_TRUE(ai.rayHit());
        EXPECT_FLOAT_EQ(ai.currentFwdSpeed, ai.forwardSpeed - c.throttleDrop);
        if (c.waitMax > 0.f) {
            EXPECT_TRUE(ai.RearGear);
            EXPECT_GE(ai.waitingTime, c.waitMin);
            EXPECT_LE(ai.waitingTime, c.waitMax);
            EXPECT_FLOAT_EQ(ai.AIAccel, 0.f);
        } else {
            EXPECT_FALSE(ai.RearGear);
            EXPECT_FLOAT_EQ(ai.AIAccel, ai.currentFwdSpeed / 50.f);
        }
        EXPECT_EQ(ai.raycastSteer > 0.f ? 1 : -1, c.steer);
        clear();
    }
}

TEST_F(AIVehicleTest, NothingAheadDrivesOnAndItsOwnBodyIsNeverAnObstacle) {
    AIVehicle& ai = car("Car");
    // A bumper of its own reaching into the centre ray.
    auto& bumper = object("Bumper", Vec3(0.f, 0.6f, kNose + 1.f)).addComponent<BoxCollider>();
    bumper.setSize({2.f, 0.5f, 0.5f});
    bumper.transform().setParent(&ai.transform(), true);
    Physics::syncTransforms();
    ai.drive(kStep);
    EXPECT_FALSE(ai.rayHit());
    EXPECT_FALSE(ai.RearGear);
    EXPECT_FLOAT_EQ(ai.AIAccel, 20.f / 50.f);
}

TEST_F(AIVehicleTest, BlockedItHonksWaitsBrakesThenBacksUpUntilClear) {
    AIVehicle& ai = car("Car");
    auto& hornSource = ai.gameObject().addComponent<AudioSource>();
    hornSource.clip = SoundSynth::horn();
    hornSource.playOnAwake = false;
    ai.horn = &hornSource;
    BoxCollider& wall = box("Wall", Vec3(0.f, 0.6f, kNose + 3.f), Vec3(4.f, 2.f, 0.2f));
    Physics::syncTransforms();
    ai.drive(kStep);
    ASSERT_TRUE(ai.RearGear);
    EXPECT_TRUE(hornSource.isPlaying());
    const float wait = ai.waitingTime;
    int runs = 1;
    while (ai.waitingTime > 0.f && runs < 1000) ai.drive(kStep), ++runs;
    EXPECT_NEAR(runs * kStep, wait + kStep, kStep * 1.5f);
    // Braking for up to 3 s of its runs, then reversing with the steering turned round.
    ai.drive(kStep);
    EXPECT_TRUE(ai.AIBrake);
    EXPECT_FLOAT_EQ(ai.AIAccel, 0.f);
    for (int i = 0; i < 200 && ai.stopTimer < 3.f; ++i) ai.drive(kStep);
    ai.targetAngle = 30.f;
    ai.AISteer = 0.f;
    ai.drive(kStep);
    EXPECT_FLOAT_EQ(ai.AIAccel, 20.f / -100.f);
    EXPECT_LT(ai.AISteer, 0.f) << "reversing steers the other way";
    // Clear for 1 s of runs: free again.
    wall.gameObject().setActive(false);
    int clear = 0;
    while (ai.RearGear && clear < 100) {
        ai.drive(kStep);
        EXPECT_FALSE(ai.rayHit());
        ++clear;
    }
    EXPECT_NEAR(clear * kStep, 1.f, kStep * 1.5f);
    EXPECT_FLOAT_EQ(ai.stopTimer, 0.f);
}

TEST_F(AIVehicleTest, BrakesForTheHeroCloserThanFiveUnits) {
    for (const float distance : {4.9f, 5.f}) {
        AIVehicle& ai = car("Car");
        GameObject& hero = object("Hero", Vec3(0.f, 0.6f, kNose + distance));
        ai.player = &hero.transform();
        ai.drive(kStep);
        EXPECT_EQ(ai.AIBrake, distance < 5.f) << distance;
        clear();
    }
}

TEST_F(AIVehicleTest, RunsOnOneOfItsOwnStepsInIntervalAndOnlyWhileItDrives) {
    AIVehicle& ai = car("Car");
    ai.interval = 3;
    frames(1);  // started
    for (const VehicleStatus status :
         {VehicleStatus::Player, VehicleStatus::EmptyOn, VehicleStatus::EmptyOff}) {
        ai.vehicleStatus = status;
        ai.AIAccel = 0.7f;
        ai.AIBrake = false;
        frames(6);
        EXPECT_FLOAT_EQ(ai.AIAccel, 0.7f) << "the hero's or a parked car is left alone";
        EXPECT_FALSE(ai.AIBrake);
    }
    ai.vehicleStatus = VehicleStatus::AI;
    ai.AIAccel = 0.7f;
    const long long steps = ai.physicsSteps();
    int ran = 0;
    for (int i = 0; i < 9; ++i) {
        ai.AIAccel = 0.7f;
        frames(1);
        ran += ai.AIAccel != 0.7f;
    }
    EXPECT_EQ(ai.physicsSteps(), steps + 9);
    EXPECT_EQ(ran, 3);
}

TEST_F(AIVehicleTest, StopsAtARedLightOnlyAgainstTheNodesMarker) {
    struct Case {
        TrafficMode mode;
        const char* nodeState;
        const char* myStatue;
        bool stops;
    };
    for (const Case& c : {Case{TrafficMode::Stop, "NextPoint", "PreviousPoint", true},
                          Case{TrafficMode::Wait, "PreviousPoint", "NextPoint", true},
                          Case{TrafficMode::Go, "NextPoint", "PreviousPoint", false},
                          Case{TrafficMode::Stop, "NextPoint", "NextPoint", false}}) {
        AIVehicle& ai = car("Car");
        RoadNode& stop = node("Stop", Vec3(0.f, 0.f, 8.f));
        RoadNode& after = node("After", Vec3(0.f, 0.f, 30.f));
        stop.nextNode = &after.transform();
        stop.trafficMode = c.mode;
        stop.nodeState = c.nodeState;
        ai.myStatue = c.myStatue;
        ai.wayMove = WayMove::Right;
        ai.nextNode = &stop.transform();
        ai.drive(kStep);
        EXPECT_EQ(ai.currentNode.get(), &stop.transform());
        EXPECT_EQ(ai.trafficStop, c.stops) << c.nodeState << " " << c.myStatue;
        EXPECT_EQ(ai.AIBrake, c.stops);
        EXPECT_EQ(ai.nextNode.get(), &after.transform());
        clear();
    }
}

TEST_F(AIVehicleTest, ADeadEndBrakesAndKeepsItsNode) {
    AIVehicle& ai = car("Car");
    RoadNode& end = node("End", Vec3(0.f, 0.f, 6.f));
    ai.wayMove = WayMove::Left;  // its previousNode is not set
    ai.nextNode = &end.transform();
    ai.AIControl();
    EXPECT_TRUE(ai.AIBrake);
    EXPECT_EQ(ai.nextNode.get(), &end.transform());
}

TEST_F(AIVehicleTest, JunctionExitsAreDrawnFromTheValidWaysOtherThanTheWayIn) {
    AIVehicle& ai = car("Car");
    RoadNode& in = node("2", Vec3(0.f, 0.f, -8.f));
    RoadNode& right = node("1", Vec3(8.f, 0.f, 0.f));
    right.nodeState = "PreviousPoint";
    RoadNode& left = node("2", Vec3(-8.f, 0.f, 0.f));
    left.nodeState = "NextPoint";
    GameObject& j = object("Junction", Vec3(0.f, 0.f, 4.f));
    auto& junction = j.addComponent<RoadJunction>();
    junction.addWay(in.transform(), 1);
    junction.addWay(right.transform(), 0);
    junction.addWay(left.transform(), 1);
    ai.lastNode = &in.transform();
    int took[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        Transform* exit = ai.RandomWay(&j.transform(), junction.ways);
        ASSERT_NE(exit, &in.transform());
        if (exit == &right.transform()) {
            ++took[0];
            EXPECT_EQ(ai.wayMove, WayMove::Right);
            EXPECT_TRUE(ai.oneWay);
            EXPECT_EQ(ai.myStatue, "PreviousPoint");
            EXPECT_EQ(ai.randomWays, 2);
        } else {
            ASSERT_EQ(exit, &left.transform());
            ++took[1];
            EXPECT_EQ(ai.wayMove, WayMove::Left);
            EXPECT_FALSE(ai.oneWay);
            EXPECT_EQ(ai.myStatue, "NextPoint");
        }
    }
    EXPECT_GT(took[0], 50);
    EXPECT_GT(took[1], 50);
}

TEST_F(AIVehicleTest, AJunctionWithNoWayOnKeepsTheCarAndBrakesIt) {
    struct Case {
        const char* what;
        int ways;
        const char* exitName;  // of the second way; null: none
        int warnings;
    };
    for (const Case& c : {Case{"one way", 1, "1", 0}, Case{"only the way in", 2, nullptr, 0},
                          Case{"a bad exit name", 2, "north", 1}}) {
        SCOPED_TRACE(c.what);
        test::LoggedWarnings warnings;
        AIVehicle& ai = car("Car");
        RoadNode& in = node("2", Vec3(0.f, 0.f, -8.f));
        GameObject& j = object("Junction", Vec3(0.f, 0.f, 6.f));
        auto& junction = j.addComponent<RoadJunction>();
        junction.addWay(in.transform(), 1);
        if (c.exitName) junction.addWay(node(c.exitName, Vec3(8.f, 0.f, 6.f)).transform(), 1);
        junction.ways = c.ways;
        ai.lastNode = &in.transform();
        ai.wayMove = WayMove::Right;
        ai.nextNode = &j.transform();
        for (int run = 0; run < 3; ++run) {
            ai.AIBrake = false;
            ai.AIControl();
            EXPECT_EQ(ai.nextNode.get(), &j.transform());
            EXPECT_TRUE(ai.AIBrake);
        }
        EXPECT_EQ(warnings.count("not a whole number"), c.warnings);
        clear();
    }
}

TEST_F(AIVehicleTest, LaneOffsetsKeepToTheRoad) {
    struct Case {
        bool oneWay;
        float width;
        float min, max;
        bool redraws;  // at the next node of the same width
    };
    for (const Case& c : {Case{true, 4.f, -4.f, 4.f, false}, Case{false, 6.f, 3.f, 6.f, false},
                          Case{false, 25.f, 3.f, 20.f, true}, Case{false, 2.f, 3.f, 3.f, true}}) {
        SCOPED_TRACE(c.width);
        AIVehicle& ai = car("Car");
        RoadNode& n = node("Node", Vec3(0.f));
        n.widthDistance = c.width;
        ai.oneWay = c.oneWay;
        float lo = 1e9f, hi = -1e9f;
        int draws = 0;
        for (int i = 0; i < 300; ++i) {
            ai.maxWidthDistance = -1.f;  // a new road each time
            ai.widthDistanceRefrash(&n);
            lo = std::min(lo, ai.widthDistance);
            hi = std::max(hi, ai.widthDistance);
            const float drawn = ai.widthDistance;
            ai.widthDistance = 1000.f;
            ai.widthDistanceRefrash(&n);
            draws += ai.widthDistance != 1000.f;
            ai.widthDistance = drawn;
        }
        EXPECT_GE(lo, c.min);
        EXPECT_LE(hi, c.max);
        EXPECT_LT(lo, c.min + (c.max - c.min) * 0.1f + 1e-4f);
        EXPECT_GT(hi, c.max - (c.max - c.min) * 0.1f - 1e-4f);
        EXPECT_EQ(draws, c.redraws ? 300 : 0);
        if (!c.oneWay) {
            EXPECT_FLOAT_EQ(ai.minWidthDistance, 3.f);
        }
        clear();
    }
}

TEST_F(AIVehicleTest, QueuesBehindACarHeldAtALightAndPassesTheHoldBack) {
    // Every car ahead stands closer than the following gap, so the car behind brakes for each;
    // only one held at a light, going its way, makes it queue (held too, waiting in line).
    struct Case {
        float aheadYaw;
        bool held;
        bool queues;
    };
    for (const Case& c :
         {Case{0.f, true, true}, Case{60.f, true, true}, Case{180.f, true, false}, Case{0.f, false, false}}) {
        SCOPED_TRACE(c.aheadYaw);
        AIVehicle& ahead = car("Ahead", Vec3(0.f, 0.f, kNose + 2.f + 2.5f), c.aheadYaw);
        ahead.trafficStop = c.held;
        ahead.AIBrake = c.held;
        AIVehicle& behind = car("Behind");
        Physics::syncTransforms();
        behind.drive(kStep);
        EXPECT_TRUE(behind.AIBrake);
        EXPECT_EQ(behind.trafficStop, c.queues) << "the car behind it queues too";
        EXPECT_EQ(behind.waitsInLine(), c.queues);
        EXPECT_EQ(behind.RearGear, !c.queues) << "it waits to back off only from what is not a queue";
        clear();
    }
}

TEST_F(AIVehicleTest, FollowsWhatIsAheadAtASpeedItCanStopFrom) {
    struct Case {
        float ahead, speed;  // metres from the nose to the block, km/h
        bool throttle, brake;
    };
    // 20 m ahead leaves room for 38.8 km/h: it lifts off within 4 km/h of that and brakes
    // past it; within the 5.5 m gap it brakes standing still; 60 m is beyond the look at 30 km/h.
    for (const Case& c :
         {Case{20.f, 20.f, true, false}, Case{20.f, 36.f, false, false}, Case{20.f, 42.f, false, true},
          Case{5.3f, 0.f, false, true}, Case{60.f, 30.f, true, false}}) {
        SCOPED_TRACE(c.ahead);
        AIVehicle& ai = car("Car");
        box("Block", Vec3(0.f, 0.6f, kNose + c.ahead + 0.1f), Vec3(1.f, 1.f, 0.2f));
        Physics::syncTransforms();
        ai.vehicleSpeed = c.speed;
        ai.drive(kStep);
        EXPECT_EQ(ai.AIAccel > 0.f, c.throttle);
        EXPECT_EQ(ai.AIBrake, c.brake);
        EXPECT_FALSE(ai.RearGear);
        clear();
    }
}

TEST_F(AIVehicleTest, StandingBehindWhatIsNotAQueueItLosesPatienceAndBacksOff) {
    for (const bool lineAhead : {false, true}) {
        SCOPED_TRACE(lineAhead);
        AIVehicle* ahead = nullptr;
        if (lineAhead) {
            ahead = &car("Ahead", Vec3(0.f, 0.f, kNose + 5.3f + 2.2f));
            ahead->vehicleSpeed = 12.f;  // going on
        } else {
            box("Crate", Vec3(0.f, 0.6f, kNose + 5.4f), Vec3(1.f, 1.f, 0.2f));
        }
        AIVehicle& ai = car("Car");
        Physics::syncTransforms();
        int runs = 0;
        while (!ai.RearGear && runs < 200) ai.drive(kStep), ++runs;
        if (lineAhead) {
            EXPECT_FALSE(ai.RearGear) << "behind a car going on it waits its turn";
            EXPECT_TRUE(ai.waitsInLine());
        } else {
            EXPECT_NEAR(runs * kStep, ai.patience, kStep * 1.5f);
            EXPECT_GE(ai.waitingTime, 5.f);
        }
        clear();
    }
}

TEST_F(AIVehicleTest, ThrottleThatGetsNowhereBacksOffAndReversingThatGetsNowhereDrivesOn) {
    // Its nose on a kerb the feelers pass over: nothing ahead, yet it does not move.
    AIVehicle& ai = car("Car");
    int runs = 0;
    while (ai.stopTimer < 3.f && runs < 200) ai.drive(kStep), ++runs;
    EXPECT_NEAR(runs * kStep, ai.stalledAfter, kStep * 2.5f);
    EXPECT_TRUE(ai.RearGear);
    EXPECT_LT(ai.AIAccel, 0.f) << "it backs off";
    ai.vehicleSpeed = ai.reverseSpeed + 1.f;
    ai.drive(kStep);
    EXPECT_FLOAT_EQ(ai.AIAccel, 0.f) << "slowly";
    ai.vehicleSpeed = 0.f;
    // Backed against something too: it drives on after the same time.
    for (runs = 0; ai.RearGear && runs < 200; ++runs) ai.drive(kStep);
    EXPECT_LE(runs * kStep, ai.stalledAfter + kStep * 2.5f);
    EXPECT_FLOAT_EQ(ai.stopTimer, 0.f);
    EXPECT_GT(ai.AIAccel, 0.f);
}

TEST_F(AIVehicleTest, ANodeCountsAsReachedAtItsLanePointOrOncePassed) {
    struct Case {
        const char* what;
        float carX, nodeZ;  // the car's offset across the road, the node ahead of its nose
        bool reached;
    };
    // The lane lies 4.5 m right of the node line: a car in it 5 m short of the node is 6.7 m
    // from the node itself, 5 m from the lane's point.
    for (const Case& c :
         {Case{"in its lane", 4.5f, 5.f, true}, Case{"short of it", 4.5f, 7.f, false},
          Case{"gone wide, past it", 10.f, -3.f, true}, Case{"wide, not yet by it", 10.f, 3.f, false}}) {
        SCOPED_TRACE(c.what);
        AIVehicle& ai = car("Car", Vec3(c.carX, 0.f, 0.f));
        RoadNode& from = node("From", Vec3(0.f, 0.f, -40.f));
        RoadNode& to = node("To", Vec3(0.f, 0.f, kNose + c.nodeZ));
        RoadNode& after = node("After", Vec3(0.f, 0.f, 60.f));
        to.nextNode = &after.transform();
        ai.wayMove = WayMove::Right;
        ai.nextNodeDistance = 6.f;
        ai.widthDistance = 4.5f;
        ai.maxWidthDistance = from.widthDistance;
        ai.currentNode = &from.transform();
        ai.nextNode = &to.transform();
        ai.AIControl();
        EXPECT_EQ(ai.currentNode.get() == &to.transform(), c.reached);
        clear();
    }
}

TEST_F(AIVehicleTest, ASteeringCorrectionNeverTakesTheCarOverTheKerbOrTheMiddle) {
    struct Case {
        const char* what;
        float carX;    // right of the node line
        float blockX;  // a post on the left (negative) or right feeler
        bool corrects;
    };
    // The road's lanes spread 4.5 m: beyond 6 m right of the line a car is kept off the kerb,
    // and on a two-way road it never crosses the line to pass.
    for (const Case& c : {Case{"in lane, post on the left", 3.f, -1.f, true},
                          Case{"at the kerb, post on the left", 6.5f, -1.f, false},
                          Case{"in lane, post on the right", 3.f, 1.f, true},
                          Case{"over the middle, post on the right", -0.5f, 1.f, false}}) {
        SCOPED_TRACE(c.what);
        AIVehicle& ai = car("Car", Vec3(c.carX, 0.f, 0.f));
        RoadNode& from = node("From", Vec3(0.f, 0.f, -40.f));
        RoadNode& to = node("To", Vec3(0.f, 0.f, 40.f));
        from.nextNode = &to.transform();
        from.widthDistance = 4.5f;
        ai.wayMove = WayMove::Right;
        ai.widthDistance = 3.f;
        ai.currentNode = &from.transform();
        ai.nextNode = &to.transform();
        ai.nodeComponenet = &from;
        ai.maxWidthDistance = from.widthDistance;
        blockOnRay(Vec3(c.carX + c.blockX, 0.6f, kNose), Vec3(c.blockX, 0.f, 7.f), 4.f);
        Physics::syncTransforms();
        ai.vehicleSpeed = 5.f;
        ai.drive(kStep);
        ASSERT_TRUE(ai.rayHit());
        EXPECT_EQ(ai.raycastSteer != 0.f, c.corrects);
        clear();
    }
}

TEST_F(AIVehicleTest, WaitsAtAJunctionWhileCarsFromAnotherWayCrossItAndLeavesItBehind) {
    AIVehicle& ai = car("Car");
    RoadNode& line = node("2", Vec3(0.f, 0.f, kNose + 4.f));
    GameObject& j = object("Junction", Vec3(0.f, 0.f, kNose + 12.f));
    auto& junction = j.addComponent<RoadJunction>();
    RoadNode& exit = node("1", Vec3(0.f, 0.f, kNose + 20.f));
    RoadNode& onward = node("Onward", Vec3(0.f, 0.f, kNose + 40.f));
    exit.nextNode = &onward.transform();
    junction.addWay(exit.transform(), 1);
    line.nextNode = &j.transform();
    Transform& otherWay = object("OtherWay", Vec3(20.f, 0.f, kNose + 12.f)).transform();
    AIVehicle& crossing = car("Crossing", Vec3(40.f, 0.f, 0.f));
    ASSERT_TRUE(junction.occupancy.enter(crossing, otherWay, Time::time()));
    ai.wayMove = WayMove::Right;
    ai.nextNodeDistance = 6.f;
    ai.nextNode = &line.transform();
    ai.drive(kStep);
    ASSERT_EQ(ai.currentNode.get(), &line.transform());
    EXPECT_TRUE(ai.yieldsAtJunction());
    EXPECT_TRUE(ai.AIBrake);
    junction.occupancy.leave(crossing);
    ai.drive(kStep);
    EXPECT_FALSE(ai.yieldsAtJunction());
    EXPECT_FALSE(ai.AIBrake);
    EXPECT_FALSE(junction.occupancy.enter(crossing, otherWay, Time::time())) << "it is in the junction";
    // Through it and onto the road beyond: out of it.
    ai.currentNode = &exit.transform();
    ai.nextNode = &onward.transform();
    ai.AIControl();
    EXPECT_TRUE(junction.occupancy.enter(crossing, otherWay, Time::time()));
}

TEST_F(AIVehicleTest, AWaitEndsOnceWhatBlockedItHasGone) {
    AIVehicle& ai = car("Car");
    BoxCollider& person = box("Person", Vec3(0.f, 0.6f, kNose + 3.f), Vec3(0.5f, 2.f, 0.5f));
    Physics::syncTransforms();
    ai.drive(kStep);
    ASSERT_TRUE(ai.RearGear);
    ASSERT_GT(ai.waitingTime, 4.f);
    person.gameObject().setActive(false);  // walked on
    ai.drive(kStep);
    EXPECT_FLOAT_EQ(ai.waitingTime, 0.f);
    EXPECT_GT(ai.hittingTimer, 0.f) << "the clearance count has started";
}
