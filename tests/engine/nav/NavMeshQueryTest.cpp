/*
 * Runs path, nearest-point and triangulation queries through the static NavMesh functions and
 * compares the results with the layout of a small known world. The fixture loads that world as it
 * is constructed, so its tests can query at once. Path and sample cases sit in tables that pair an
 * input and an area mask with the expected outcome. The last two tests do without the fixture: one
 * loads and clears a NavMeshRuntime of its own, the other runs an engine whose scene has no
 * surfaces.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshRuntime.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

namespace {

constexpr int kDefaultMask = 1;
// Masks hold one bit per area: area 3 gives 1 << 3 = 8, while area 0 is bit 0, the value 1 above.
constexpr int kStripMask = 1 << kStripArea;

float pathLength(const NavMeshPath& path) {
    float sum = 0.f;
    // Starts at the second corner, so a path with no corners or a single one has length 0.
    for (size_t i = 1; i < path.corners.size(); ++i)
        sum += glm::length(path.corners[i] - path.corners[i - 1]);
    return sum;
}

// GoogleTest constructs the fixture anew for each test, so no test sees a mesh or scene changed by
// another.
struct NavMeshQueryTest : testing::Test {
    NavWorldEngine world;
};

}  // namespace

TEST_F(NavMeshQueryTest, PathStatusFollowsReachability) {
    // The status depends on both ends. The island lies on the mesh but cannot be reached, so it
    // yields a partial path; (200, 0, 200) is 135 m east of the last ground and yields an invalid
    // one. A mask of 0 leaves no polygon even for the start.
    struct Case {
        const char* what;
        Vec3 from, to;
        int mask;
        NavMeshPathStatus status;
    } cases[] = {
        {"across the strip", kWest, kEast, NavMesh::AllAreas, NavMeshPathStatus::PathComplete},
        {"strip masked out", kWest, kEast, kDefaultMask, NavMeshPathStatus::PathPartial},
        {"to the island", kWest, kIsland, NavMesh::AllAreas, NavMeshPathStatus::PathPartial},
        {"start far above the mesh", kWest + Vec3(0, 50, 0), kEast, NavMesh::AllAreas,
         NavMeshPathStatus::PathInvalid},
        {"target in the void", kWest, {200.f, 0.f, 200.f}, NavMesh::AllAreas, NavMeshPathStatus::PathInvalid},
        {"no area allowed", kWest, kEast, 0, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        path.corners = {Vec3(9.f)};  // a previous result must not survive
        const bool found = NavMesh::calculatePath(c.from, c.to, c.mask, path);
        EXPECT_EQ(path.status, c.status) << navPathStatusName(path.status);
        // A partial path also counts as found; callers that need to arrive must look at the
        // status.
        EXPECT_EQ(found, c.status != NavMeshPathStatus::PathInvalid);
        if (c.status == NavMeshPathStatus::PathInvalid) {
            EXPECT_TRUE(path.corners.empty());
            continue;
        }
        // front() and back() below need a filled list, hence the ASSERT, which ends the whole test
        // and not just this case.
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_LT(glm::length(path.corners.front() - c.from), 0.3f);
        // A partial path ends short of the target, so its end is left to the next test.
        if (c.status == NavMeshPathStatus::PathComplete) {
            EXPECT_LT(glm::length(path.corners.back() - c.to), 0.3f);
        }
    }
}

TEST_F(NavMeshQueryTest, PartialPathEndsAtTheReachablePointNearestTheTarget) {
    NavMeshPath path;
    NavMesh::calculatePath(kWest, kEast, kDefaultMask, path);
    // Without the strip the route must stop near x = -2; the tolerance of 0.8 accepts -2.8 to
    // -1.2.
    ASSERT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The west ground ends where the strip begins.
    EXPECT_NEAR(path.corners.back().x, -2.f, 0.8f);
}

TEST_F(NavMeshQueryTest, PathGoesAroundASolidBuildingNotThroughIt) {
    // The box covers z 7 to 13, so the ends at z 4 and z 16 stand 3 m clear of its faces, with the
    // building squarely between them.
    const Vec3 south = kBuilding + Vec3(0, 0, -6), north = kBuilding + Vec3(0, 0, 6);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath(south, north, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners would be a straight line; going around needs at least one bend.
    EXPECT_GT(path.corners.size(), 2u);
    // Straight through would be 12 m; around a 6 m wide box plus the agent radius is longer.
    EXPECT_GT(pathLength(path), 13.f);
    for (Vec3 c : path.corners) {
        // Offsets from the centre, made positive so one test serves all four sides. The half width
        // is 3 m and the other 0.4 m is clearance. A corner is inside only if both offsets are
        // small: the start has d.z = 6 and passes.
        const Vec3 d = glm::abs(c - kBuilding);
        EXPECT_FALSE(d.x < 3.4f && d.z < 3.4f) << "corner inside the building at " << c.x << "," << c.z;
    }
}

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointWithinTheRadiusAndMask) {
    // The edge case starts at x = -1, 1 m from the west ground, and a radius of 2 reaches it; from
    // x = 0 the gap is 2 m and a radius of 1 does not. The roof case starts 0.2 m above the top at
    // y = 8, so a walkable roof would be found if the solid box had one.
    struct Case {
        const char* what;
        Vec3 source;
        float radius;
        int mask;
        bool hit;
        Vec3 expected;
    } cases[] = {
        {"just above the ground", kWest + Vec3(0, 0.5f, 0), 1.f, NavMesh::AllAreas, true, kWest},
        {"too high for the radius", kWest + Vec3(0, 3.f, 0), 1.f, NavMesh::AllAreas, false, {}},
        {"same point, larger radius", kWest + Vec3(0, 3.f, 0), 4.f, NavMesh::AllAreas, true, kWest},
        {"on the strip, strip allowed", {0.f, 0.2f, 0.f}, 1.f, kStripMask, true, {0.f, 0.f, 0.f}},
        {"on the strip, default area only, small radius", {0.f, 0.2f, 0.f}, 1.f, kDefaultMask, false, {}},
        {"on the strip, default area only, radius reaches the edge",
         {-1.f, 0.f, 0.f},
         2.f,
         kDefaultMask,
         true,
         {-2.f, 0.f, 0.f}},
        {"on the roof of the solid building",
         kBuilding + Vec3(0, 8.2f, 0),
         1.f,
         NavMesh::AllAreas,
         false,
         {}},
        {"no area allowed", kWest, 1.f, 0, false, {}},
        {"zero radius", kWest, 0.f, NavMesh::AllAreas, false, {}},
        {"not a number", Vec3(std::numeric_limits<float>::quiet_NaN()), 5.f, NavMesh::AllAreas, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::samplePosition(c.source, hit, c.radius, c.mask), c.hit);
        // The flag in the hit must agree with the return value, on a miss as well.
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_LT(glm::length(hit.position - c.expected), 0.35f);
        EXPECT_LE(hit.distance, c.radius);
        // The distance runs from the source to the point found, not to the expected one, so this
        // tolerance can be far tighter than the one on the position.
        EXPECT_NEAR(hit.distance, glm::length(hit.position - c.source), 1e-4f);
    }
}

TEST_F(NavMeshQueryTest, SampledHitNamesTheAreaOfThePolygon) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::samplePosition({0.f, 0.f, 5.f}, hit, 0.5f, NavMesh::AllAreas));
    // The hit carries a mask, not an area index: 8 for the strip, where the triangulation below
    // reports 3.
    EXPECT_EQ(hit.mask, kStripMask);
    ASSERT_TRUE(NavMesh::samplePosition(kEast, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, kDefaultMask);
}

TEST_F(NavMeshQueryTest, TriangulationCoversTheWalkableWorld) {
    const NavMeshTriangulation t = NavMesh::calculateTriangulation();
    ASSERT_FALSE(t.indices.empty());
    ASSERT_EQ(t.indices.size() % 3, 0u);
    ASSERT_EQ(t.areas.size(), t.indices.size() / 3);
    // Start values far outside the world, so the first vertex replaces both.
    Vec3 min(1e9f), max(-1e9f);
    for (int i : t.indices) {
        // The sign is checked before the cast to size_t and the range before the vertex is read,
        // since a bad index would read outside the array.
        ASSERT_GE(i, 0);
        ASSERT_LT(static_cast<size_t>(i), t.vertices.size());
        min = glm::min(min, t.vertices[static_cast<size_t>(i)]);
        max = glm::max(max, t.vertices[static_cast<size_t>(i)]);
    }
    // From the west edge (less the agent radius) to the island's far edge, all on the ground.
    EXPECT_NEAR(min.x, -19.5f, 0.7f);
    // The island ends at x = 65 and the mesh about half a metre earlier. It counts here although
    // no path leads to it.
    EXPECT_NEAR(max.x, 64.5f, 0.7f);
    EXPECT_NEAR(max.y, 0.f, 0.05f) << "surfaces lie on the floors, not a voxel above";
    // Areas are plain indices, one per triangle; finding both 3 and 0 shows the strip was not
    // merged into the ground.
    EXPECT_NE(std::find(t.areas.begin(), t.areas.end(), kStripArea), t.areas.end());
    EXPECT_NE(std::find(t.areas.begin(), t.areas.end(), 0), t.areas.end());
}

TEST(NavMeshTriangulation, KeptUntilTheMeshIsReplacedOrCleared) {
    NavWorldEngine world;
    NavMeshInput input = world.nav->collect(world.engine.scenes().activeScene());
    const NavMeshBuildSettings settings = world.nav->options().build;
    NavMeshRuntime runtime;
    ASSERT_TRUE(runtime.load(buildNavMeshTiles(input, settings)));
    // Held by value, so it still describes the first mesh after the runtime loads another.
    const NavMeshTriangulation first = runtime.calculateTriangulation();
    ASSERT_FALSE(first.vertices.empty());
    EXPECT_EQ(runtime.calculateTriangulation().vertices, first.vertices);
    // Moves the geometry itself, so a triangulation left over from the first load would show up as
    // a west edge 37 m off.
    for (Vec3& p : input.positions) p += Vec3(37.f, 0.f, 11.f);
    ASSERT_TRUE(runtime.load(buildNavMeshTiles(input, settings)));
    const auto westEdge = [](const NavMeshTriangulation& t) {
        float x = 1e9f;
        for (const Vec3& v : t.vertices) x = std::min(x, v.x);
        return x;
    };
    // With the first edge near -19.5 the second is expected near 17.5; the tolerance leaves room
    // for the rebuilt outline to differ slightly.
    EXPECT_NEAR(westEdge(runtime.calculateTriangulation()), westEdge(first) + 37.f, 0.6f)
        << "the new mesh, not the one before";
    runtime.clear();
    EXPECT_TRUE(runtime.calculateTriangulation().vertices.empty());
}

TEST(NavMeshWithoutMesh, QueriesFailAndTheSceneLogsItOnce) {
    Engine engine;
    engine.addSystem<NavigationSystem>(NavigationOptions{{}, "-"});
    // One object without a NavMeshSurface, so the scene offers nothing to build a mesh from.
    engine.scenes().addToBuild("Empty", [](Scene& s) { s.createGameObject("Nothing"); });
    engine.scenes().loadScene("Empty");
    LoggedWarnings warnings;
    Log::setEcho(false);
    NavMeshPath path;
    NavMeshHit hit;
    // The checks from here on are EXPECTs, so a failure still reaches the line that turns the echo
    // back on.
    EXPECT_FALSE(NavMesh::calculatePath(kWest, kEast, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::samplePosition(kWest, hit, 10.f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::calculateTriangulation().vertices.empty());
    Log::setEcho(true);
    // Three queries failed for want of a mesh, yet one warning is expected, not three.
    EXPECT_EQ(warnings.lines.size(), 1u);
}
