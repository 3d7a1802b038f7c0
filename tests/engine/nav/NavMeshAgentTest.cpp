/*
 * Drives a navigation agent through engine frames and checks how it walks, stops, joins the mesh
 * and leaves it. A test makes an agent at a given point, runs one frame so that it can join the
 * mesh, sets a destination, and runs on until the agent rests. Paths are found during later
 * frames, so a new destination is pending at first. Results are read from the object's transform
 * as well as from the agent.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

namespace {

// With this step 60 frames make one second of game time, so distances can be compared with speeds.
constexpr double kDt = 1.0 / 60.0;

struct NavMeshAgentTest : testing::Test {
    NavWorldEngine world;

    // The object is placed before the component is added, so the agent starts out from that point
    // and not from the origin.
    NavMeshAgent& makeAgent(Vec3 at, const std::string& name = "Walker") {
        GameObject& o = GameObject::create(name);
        o.transform().setPosition(at);
        return o.addComponent<NavMeshAgent>();
    }
    // Frames until the agent has come to rest on its path (or the limit).
    int runUntilAtRest(NavMeshAgent& agent, int maxFrames = 1200) {
        // One frame runs before the first check, because an agent released from a stop has a path
        // but no speed yet and would pass for resting. Reaching the limit is not reported as a
        // failure; the callers check where the agent ended up.
        int frames = 0;
        do {
            world.engine.frame(kDt);
            ++frames;
        } while (frames < maxFrames && (agent.pathPending() || glm::length(agent.velocity()) > 0.01f));
        return frames;
    }
};

}  // namespace

TEST_F(NavMeshAgentTest, WalksAcrossTheWorldAtItsSpeedAndArrives) {
    NavMeshAgent& agent = makeAgent(kWest);
    world.engine.frame(kDt);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.setDestination(kEast));
    EXPECT_TRUE(agent.pathPending());
    world.engine.run(60, kDt);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    const float walked = agent.transform().position().x - kWest.x;
    EXPECT_GT(walked, 2.f);
    // One second at full speed is the most it can cover, with 5 cm of slack. The lower limit of 2
    // shows that it really set off.
    EXPECT_LE(walked, agent.speed * 1.f + 0.05f);
    EXPECT_GT(agent.transform().forward().x, 0.9f) << "turned towards its way";
    runUntilAtRest(agent);
    EXPECT_LT(glm::length(agent.transform().position() - kEast), 0.2f);
    EXPECT_LT(agent.remainingDistance(), 0.2f);
    EXPECT_LT(glm::length(agent.desiredVelocity()), 0.1f);
}

TEST_F(NavMeshAgentTest, ComesToRestAtTheStoppingDistance) {
    for (float stopping : {1.f, 3.f, 6.f}) {
        SCOPED_TRACE(stopping);
        NavMeshAgent& agent = makeAgent(kWest + Vec3(0, 0, -5));
        agent.stoppingDistance = stopping;
        world.engine.frame(kDt);
        ASSERT_TRUE(agent.setDestination(kWest + Vec3(15, 0, -5)));
        runUntilAtRest(agent);
        // The agent rests short of the goal by the stopping distance: for 3 the remaining way must
        // be between 2.75 and 3.25.
        EXPECT_NEAR(agent.remainingDistance(), stopping, 0.25f);
        EXPECT_TRUE(agent.hasPath());
        EXPECT_LT(glm::length(agent.desiredVelocity()), 0.1f);
        // The next round starts from the same place, so this agent must be gone by then or the two
        // would stand in each other's way.
        destroy(agent.gameObject());
        world.engine.frame(kDt);
    }
}

TEST_F(NavMeshAgentTest, IsStoppedHoldsTheAgentAndKeepsItsPath) {
    NavMeshAgent& agent = makeAgent(kWest);
    world.engine.frame(kDt);
    ASSERT_TRUE(agent.setDestination(kEast));
    world.engine.run(60, kDt);
    agent.isStopped = true;
    // The first second gives the agent time to brake; only the second one is measured for standing
    // still.
    world.engine.run(60, kDt);
    const Vec3 held = agent.transform().position();
    world.engine.run(60, kDt);
    EXPECT_LT(glm::length(agent.transform().position() - held), 0.01f);
    EXPECT_TRUE(agent.hasPath());
    agent.isStopped = false;
    runUntilAtRest(agent);
    EXPECT_LT(glm::length(agent.transform().position() - kEast), 0.2f);
}

TEST_F(NavMeshAgentTest, AreaMaskKeepsTheAgentOffTheStrip) {
    NavMeshAgent& agent = makeAgent(kWest);
    // Only area 0 is allowed, which shuts out the strip around x = 0. The path is then partial and
    // the agent ends just west of the strip, between -3 and -1.2.
    agent.areaMask = 1;
    world.engine.frame(kDt);
    ASSERT_TRUE(agent.setDestination(kEast));
    runUntilAtRest(agent);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent.transform().position().x, -1.2f);
    EXPECT_GT(agent.transform().position().x, -3.f);
}

TEST_F(NavMeshAgentTest, StandsStillAtTimeScaleZero) {
    NavMeshAgent& agent = makeAgent(kWest);
    world.engine.frame(kDt);
    ASSERT_TRUE(agent.setDestination(kEast));
    world.engine.run(10, kDt);
    Time::setTimeScale(0.f);
    const Vec3 before = agent.transform().position();
    world.engine.run(30, kDt);
    EXPECT_EQ(agent.transform().position(), before);
    // The time scale is static, so it is set back both for the rest of this test and for the tests
    // after it.
    Time::setTimeScale(1.f);
    world.engine.run(10, kDt);
    EXPECT_GT(agent.transform().position().x, before.x);
}

TEST_F(NavMeshAgentTest, ObjectMadeOffTheMeshJoinsItByWarp) {
    LoggedWarnings warnings;
    // Keeps the expected warning off the console; the recorder still receives it.
    Log::setEcho(false);
    NavMeshAgent& agent = makeAgent({200.f, 0.f, 200.f}, "Late");
    world.engine.run(5, kDt);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination(kEast));
    Log::setEcho(true);
    // Every frame retries, but the fault is told once.
    EXPECT_EQ(warnings.lines.size(), 1u);

    // The target is 0.3 above the ground, so the height check below shows that the warp settles on
    // the mesh.
    ASSERT_TRUE(agent.warp(kWest + Vec3(0, 0.3f, 0)));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0.f, 0.2f) << "snapped onto the mesh";
    ASSERT_TRUE(agent.setDestination(kWest + Vec3(4, 0, 0)));
    runUntilAtRest(agent);
    EXPECT_LT(glm::length(agent.transform().position() - (kWest + Vec3(4, 0, 0))), 0.2f);
}

TEST_F(NavMeshAgentTest, TransformMovedFromOutsideCarriesTheAgent) {
    // The object is made at the origin (on the strip) and placed afterwards, as a spawner does.
    NavMeshAgent& agent = makeAgent(Vec3(0.f));
    world.engine.frame(kDt);
    // The agent has joined the mesh at the origin by now. It must follow the transform to the new
    // place and not pull the object back.
    agent.transform().setPosition(kEast + Vec3(0, 0, 5));
    world.engine.frame(kDt);
    EXPECT_LT(glm::length(agent.transform().position() - (kEast + Vec3(0, 0, 5))), 0.05f);
    EXPECT_LT(glm::length(agent.nextPosition() - (kEast + Vec3(0, 0, 5))), 0.05f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheCrowd) {
    NavMeshAgent& agent = makeAgent(kWest);
    world.engine.frame(kDt);
    ASSERT_TRUE(agent.setDestination(kEast));
    agent.setEnabled(false);
    // Disabling works at once, with no frame in between; after enabling, the test allows a frame
    // for the agent to join again.
    EXPECT_FALSE(agent.isOnNavMesh());
    const Vec3 before = agent.transform().position();
    world.engine.run(30, kDt);
    EXPECT_EQ(agent.transform().position(), before);
    agent.setEnabled(true);
    world.engine.frame(kDt);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath()) << "a disabled agent forgets its destination";
}
