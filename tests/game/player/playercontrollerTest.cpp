/*
 * Checks the guidance line that a playercontroller draws along the navigation path to the
 * objective, once in the world and once, shifted, for the map. The fixture loads the scene without
 * running a frame, so each test decides when the first line is drawn. Tests then move the
 * objective or the hero and read the renderers after the frame, which shows whether the drawing
 * used that frame's positions.
 */
#include <gtest/gtest.h>

#include "content/scenes/GuidanceTestScene.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "game/player/playercontroller.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Moves an object in update(), before any lateUpdate of the frame.
struct Mover : Behaviour {
    // Added to each frame's position; zero keeps the object still until a test sets it.
    Vec3 step{0.f};
    void update() override { transform().setPosition(transform().position() + step); }
};

struct PlayercontrollerTest : testing::Test {
    Engine engine;
    playercontroller* drawer = nullptr;
    Transform* objective = nullptr;

    void SetUp() override {
        engine.addSystem<NavigationSystem>(NavigationOptions{{}, "-"});
        engine.scenes().addToBuild("GuidanceTest", content::buildGuidanceTestScene);
        engine.scenes().loadScene(0);
        drawer = findObjectOfType<playercontroller>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // drawer.
        ASSERT_NE(drawer, nullptr);
        objective = &GameObject::find("Objective")->transform();
    }
    LineRenderer& world() const { return *drawer->linerend; }
    LineRenderer& map() const { return *drawer->mapline; }
};

}  // namespace

TEST_F(PlayercontrollerTest, StartsEmptyWithTheLineWidths) {
    EXPECT_EQ(world().positionCount(), 0);
    EXPECT_EQ(map().positionCount(), 0);
    EXPECT_EQ(world().startWidth, 0.5f);
    EXPECT_EQ(world().endWidth, 0.5f);
    EXPECT_EQ(map().startWidth, 7.f);
    EXPECT_EQ(map().endWidth, 7.f);
}

TEST_F(PlayercontrollerTest, DrawsThePathFromTheArrowAboveTheGroundAndBelowForTheMap) {
    engine.frame(kDt);
    const Vec3 arrow = drawer->transform().position();
    NavMeshPath expected;
    // The same query the drawer should have made, from the arrow to the objective, gives the
    // corners to compare with.
    ASSERT_TRUE(NavMesh::calculatePath(arrow, objective->position(), NavMesh::AllAreas, expected));
    const int n = static_cast<int>(expected.corners.size());
    ASSERT_GT(n, 2) << "the way bends round the block";
    ASSERT_EQ(world().positionCount(), n);
    ASSERT_EQ(map().positionCount(), n);
    // The arrow itself, not the first corner (which lies on the ground below it).
    EXPECT_EQ(world().getPosition(0), arrow);
    EXPECT_EQ(map().getPosition(0), arrow + Vec3(0, -202, 0));
    // Starts at 1 because point 0 is the arrow, checked above without the lift of 1 or the map's
    // shift in z. A corner at (5, 0, 20) would give (5, 1, 20) in the world and (5, -201, 10) on
    // the map.
    for (int i = 1; i < n; ++i) {
        const Vec3 c = expected.corners[static_cast<size_t>(i)];
        EXPECT_EQ(world().getPosition(i), c + Vec3(0, 1, 0));
        EXPECT_EQ(map().getPosition(i), Vec3(c.x, c.y + 1 - 202, c.z - 10));
    }
}

TEST_F(PlayercontrollerTest, UnreachableTargetKeepsTheLastLine) {
    engine.frame(kDt);
    // Plain auto makes copies, so later frames cannot change what the comparisons below expect.
    const auto worldBefore = world().positions();
    const auto mapBefore = map().positions();
    ASSERT_FALSE(worldBefore.empty());
    objective->setPosition({0.f, 20.5f, 50.f});  // on the platform no path reaches
    engine.run(3, kDt);
    EXPECT_EQ(drawer->path.status, NavMeshPathStatus::PathPartial);
    EXPECT_EQ(world().positions(), worldBefore);
    EXPECT_EQ(map().positions(), mapBefore);
    objective->setPosition({45.f, 0.f, -25.f});  // beyond the ground: no path at all
    engine.frame(kDt);
    EXPECT_EQ(drawer->path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(world().positions(), worldBefore);
}

TEST_F(PlayercontrollerTest, LineFollowsAMovingTargetInTheSameFrame) {
    engine.frame(kDt);
    auto& mover = objective->gameObject().addComponent<Mover>();
    mover.step = Vec3(0.f, 0.f, -0.5f);
    for (int frame = 0; frame < 5; ++frame) {
        engine.frame(kDt);
        // Read after the whole frame: a line drawn before the Mover's update would end 0.5 behind
        // in z, far outside the tolerance.
        const Vec3 end = world().getPosition(world().positionCount() - 1);
        EXPECT_NEAR(end.x, objective->position().x, 1e-3f);
        EXPECT_NEAR(end.z, objective->position().z, 1e-3f);
        // Height has the looser tolerance because the end is a path corner raised by 1, not the
        // objective's own position.
        EXPECT_NEAR(end.y, objective->position().y + 1.f, 0.05f);
    }
}

TEST_F(PlayercontrollerTest, FirstPointFollowsTheArrowAsTheHeroMoves) {
    auto& mover = GameObject::find("Hero")->addComponent<Mover>();
    mover.step = Vec3(0.3f, 0.f, 0.f);
    for (int frame = 0; frame < 3; ++frame) {
        engine.frame(kDt);
        EXPECT_EQ(world().getPosition(0), drawer->transform().position());
    }
}
