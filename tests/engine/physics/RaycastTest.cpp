/*
 * Lines up boxes along +z, with a floor mesh below and a scaled box off to the side, then asks
 * what rays, a swept sphere and overlap spheres find. The scene is rebuilt for each test, so a
 * test may move or add objects freely. Expected distances are worked out by hand from the box
 * faces. Queries see poses as of the last physics step, so the test that moves an object through
 * its transform calls syncTransforms before it expects the new pose.
 */
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

struct RaycastTest : PhysicsFixture {
    // Along +z from the origin: a wall on layer 0 at z 5, a trigger on layer 8 at z 3, a wall
    // on layer 9 at z 8, a body-held box at z 12 and a floor mesh under everything.
    void SetUp() override {
        // Sizes are full extents, so a 1 m deep box starts half a metre before its centre: near
        // faces lie at z 4.5 (Wall), 2.5 (Zone), 7.5 (Far) and 11.5 (Crate).
        box("Wall", Vec3(0, 0, 5), Vec3(4, 4, 1));
        box("Zone", Vec3(0, 0, 3), Vec3(4, 4, 1), 8).setIsTrigger(true);
        box("Far", Vec3(0, 0, 8), Vec3(4, 4, 1), 9);
        body(box("Crate", Vec3(0, 0, 12), Vec3(1, 1, 1))).setUseGravity(false);
        auto& floor = object("Floor", Vec3(0, -2, 0)).addComponent<MeshCollider>();
        // The index order makes both triangles face up: (v2 - v0) x (v1 - v0) points to +y,
        // towards the ray that comes down on them.
        floor.setMesh({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, {0, 2, 1, 0, 3, 2});
        // Scaled by 6, the unit box spans y -3 to 3, so a ray from y 10 meets it after 7 m.
        box("Tall", Vec3(20, 0, 0), Vec3(1)).transform().setLocalScale(Vec3(1, 6, 1));
    }
};

struct RayCase {
    const char* what;
    Vec3 origin, direction;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
    // Read only when a hit is expected; the misses put 0 here.
    float distance;
};

TEST_F(RaycastTest, MasksTriggersDistancesAndStartsInside) {
    using Q = QueryTriggerInteraction;
    const RayCase cases[] = {
        {"nearest solid, triggers skipped",
         {0, 0, 0},
         {0, 0, 1},
         100,
         Physics::kAllLayers,
         Q::Ignore,
         "Wall",
         4.5f},
        {"triggers reported on request",
         {0, 0, 0},
         {0, 0, 1},
         100,
         Physics::kAllLayers,
         Q::Collide,
         "Zone",
         2.5f},
        {"global setting reports triggers",
         {0, 0, 0},
         {0, 0, 1},
         100,
         Physics::kAllLayers,
         Q::UseGlobal,
         "Zone",
         2.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 4.4f, Physics::kAllLayers, Q::Ignore, nullptr, 0},
        {"just long enough", {0, 0, 0}, {0, 0, 1}, 4.6f, Physics::kAllLayers, Q::Ignore, "Wall", 4.5f},
        {"layer 0 masked out", {0, 0, 0}, {0, 0, 1}, 100, 1 << 9, Q::Collide, "Far", 7.5f},
        {"mask without the layers on the ray", {0, 0, 0}, {0, 0, 1}, 100, 1 << 4, Q::Collide, nullptr, 0},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 10}, 100, Physics::kAllLayers, Q::Ignore, "Wall", 4.5f},
        {"starting inside a wall skips it",
         {0, 0, 5},
         {0, 0, 1},
         100,
         Physics::kAllLayers,
         Q::Ignore,
         "Far",
         2.5f},
        {"a body's collider", {0, 0, 9}, {0, 0, 1}, 100, Physics::kAllLayers, Q::Ignore, "Crate", 2.5f},
        {"down onto the mesh", {10, 5, 0}, {0, -1, 0}, 100, Physics::kAllLayers, Q::Ignore, "Floor", 7.f},
        {"the object's scale applies",
         {20, 10, 0},
         {0, -1, 0},
         100,
         Physics::kAllLayers,
         Q::Ignore,
         "Tall",
         7.f},
        {"negative length reaches nothing",
         {0, 0, 0},
         {0, 0, 1},
         -1,
         Physics::kAllLayers,
         Q::Ignore,
         nullptr,
         0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers, Q::Ignore, nullptr, 0},
        {"NaN origin", {NAN, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, Q::Ignore, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // Must stop the test on a mismatch, since the checks below read hit.collider.
        ASSERT_EQ(found, c.expected != nullptr);
        // Also keeps the zero direction away from glm::normalize, which would give NaN.
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The direction is normalised here because one case passes (0, 0, 10): distances count
        // metres, not multiples of the direction's length.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.f,
                    1e-3f);
        // The rays that hit all meet their face head-on, so the normal is the exact opposite of
        // the direction.
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.direction)), -1.f, 1e-3f);
    }
}

TEST_F(RaycastTest, HitNamesTheBodyAndItsTransform) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 20}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
    ASSERT_NE(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &hit.rigidbody->transform());
    // The same hit is reused, so a collider without a body must overwrite the crate's rigidbody
    // with null, and the transform falls back to the collider's own.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &hit.collider->transform());
}

TEST_F(RaycastTest, AllHitsNearestFirst) {
    std::vector<std::string> names;
    // Starts in front of the first box, because a ray does not report a collider it starts inside.
    for (const RaycastHit& h : Physics::raycastAll({0, 0, -1}, {0, 0, 1}, 100, Physics::kAllLayers,
                                                   QueryTriggerInteraction::Collide))
        names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Wall", "Far", "Crate"}));
}

TEST_F(RaycastTest, IgnoreRaycastLayerIsOutOfTheDefaultMask) {
    // Its near face at z 0.5 is closer than the wall's at 4.5, so only the mask can decide which
    // of the two is reported.
    box("Shy", Vec3(0, 0, 1), Vec3(4, 4, 1), LayerMask::nameToLayer("Ignore Raycast"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Shy");
}

TEST_F(RaycastTest, CodeMovesAndRescalesCountAfterASync) {
    // Runs a step first, so that there is a last step whose pose the query can still report after
    // the move.
    frames(1);
    GameObject& tall = *GameObject::find("Tall");
    tall.transform().setLocalScale(Vec3(1, 2, 1));
    tall.transform().setPosition(Vec3(30, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({20, 10, 0}, {0, -1, 0}, hit, 100, Physics::kAllLayers));
    EXPECT_EQ(hit.collider->gameObject().name(), "Tall");  // as of the last step
    Physics::syncTransforms();
    ASSERT_TRUE(Physics::raycast({30, 10, 0}, {0, -1, 0}, hit, 100, Physics::kAllLayers));
    EXPECT_EQ(hit.collider->gameObject().name(), "Tall");
    // With a y scale of 2 the box spans -1 to 1, so both the move and the new scale have arrived.
    EXPECT_NEAR(hit.point.y, 1.f, 1e-4f);
    // Nothing may be left at the old place: the ray now passes through to the floor.
    ASSERT_TRUE(Physics::raycast({20, 10, 0}, {0, -1, 0}, hit, 100, Physics::kAllLayers));
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
}

TEST_F(RaycastTest, SphereCastSkipsWhatItStartsIn) {
    RaycastHit hit;
    // From inside the crate, sweeping back: the crate does not count, the far wall does.
    ASSERT_TRUE(Physics::sphereCast({0, 0, 12}, 0.3f, {0, 0, -1}, hit, 100, Physics::kAllLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    // The distance is how far the sphere's centre travels: it stops 0.3 m short of the face at z
    // 8.5, at 8.8, after 3.2 m. The hit point lies on the face itself.
    EXPECT_NEAR(hit.distance, 12.f - 8.5f - 0.3f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 8.5f, 1e-2f);
    EXPECT_NEAR(hit.normal.z, 1.f, 1e-3f);
}

TEST_F(RaycastTest, OverlapSphereFindsWhatItTouches) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        // Sorted so that the comparison does not depend on the order in which the overlap lists
        // its colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere spans z 3 to 5, reaching into the zone (2.5 to 3.5) and the wall (4.5 to 5.5).
    // With radius 0.4 it spans 3.6 to 4.4 and fits in the gap between them.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 4}, 1.f)), (std::vector<std::string>{"Wall", "Zone"}));
    EXPECT_EQ(
        names(Physics::overlapSphere({0, 0, 4}, 1.f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Wall"}));
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 4}, 0.4f)), (std::vector<std::string>{}));
}

}  // namespace
