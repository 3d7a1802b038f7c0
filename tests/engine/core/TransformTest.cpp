/*
 * Checks the transform hierarchy: how local poses combine into world poses, how reparenting and
 * path lookup behave, and how watchers hear of changes. Each test builds small trees of game
 * objects inside the fixture's engine and compares positions and directions within a tolerance.
 * The watcher test also depends on a handshake: a reported change must be taken before the next
 * one is told.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/ExpectNear.h"

using namespace bm;

namespace {
using bm::test::expectNear;

struct TransformTest : testing::Test {
    Engine engine;
    GameObject& make(const char* name) { return GameObject::create(name); }
};
}  // namespace

TEST_F(TransformTest, HierarchyComposesPoseAndKeepsWorldOnReparent) {
    Transform& parent = make("P").transform();
    Transform& child = make("C").transform();
    parent.setPosition({1, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    child.setParent(&parent, false);
    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0)
    // and moves by the parent's (1, 0, 0) to (3, 0, 0).
    child.setLocalPosition({0, 0, 1});
    // Local forward of a parent turned right by 90 degrees points along world +x.
    expectNear(child.position(), {3, 0, 0});
    expectNear(child.forward(), Vector3::right);
    expectNear(parent.inverseTransformPoint(child.position()), {0, 0, 1});
    // A direction ignores the parent's scale and keeps length 1; a vector takes the scale and
    // comes out 2 long.
    expectNear(parent.transformDirection(Vector3::forward), Vector3::right);
    expectNear(parent.transformVector(Vector3::forward), Vec3(2, 0, 0));

    const Vec3 before = child.position();
    child.setParent(nullptr);  // world pose stays
    expectNear(child.position(), before);
    // The scale once inherited from the parent becomes the child's own, otherwise it would shrink
    // when detached.
    expectNear(child.localScale(), {2, 2, 2});
}

TEST_F(TransformTest, LookAtRotateAndFind) {
    Transform& t = make("T").transform();
    t.lookAt(Vec3(0, 0, -5));
    expectNear(t.forward(), Vector3::back);
    t.setRotation(Quaternion::identity);
    // The two turns add up to 90 degrees, which carries forward from +z to +x.
    t.rotate({0, 45, 0});
    t.rotate({0, 45, 0});
    expectNear(t.forward(), Vector3::right);
    EXPECT_NEAR(t.eulerAngles().y, 90.f, 1e-3f);

    Transform& a = make("A").transform();
    Transform& b = make("B").transform();
    b.setParent(&a);
    make("Leaf").transform().setParent(&b);
    ASSERT_NE(a.find("B/Leaf"), nullptr);
    EXPECT_EQ(a.find("B/Leaf")->path(), "A/B/Leaf");
    EXPECT_EQ(a.find("Nope"), nullptr);
    // A parent cannot become its own descendant's child.
    a.setParent(a.find("B/Leaf"));
    EXPECT_EQ(a.parent(), nullptr);
}

namespace {

struct Watcher : TransformWatcher {
    std::vector<Transform*> changed, gone;
    void transformChanged(Transform& t) override { changed.push_back(&t); }
    void transformGone(Transform& t) override { gone.push_back(&t); }
};

}  // namespace

TEST_F(TransformTest, AWatcherHearsEachChangeOnceUntilItTakesIt) {
    Watcher watcher;
    Transform& parent = make("P").transform();
    Transform& child = make("C").transform();
    child.setParent(&parent);
    child.watch(watcher);
    // Takes anything still pending from the set-up, since an untaken change would keep the next
    // one from being reported.
    child.takeChange();

    // Two moves of the parent and one change of the child itself merge into a single report.
    parent.setPosition({0, 5, 0});
    parent.setPosition({0, 6, 0});
    child.setLocalScale(Vec3(2.f));
    EXPECT_EQ(watcher.changed, std::vector<Transform*>{&child}) << "told once until taken";
    child.takeChange();
    expectNear(child.position(), Vec3(0, 6, 0));

    parent.setRotation(Quaternion::euler(0, 90, 0));  // an ancestor's change reaches it again
    EXPECT_EQ(watcher.changed.size(), 2u);
    child.takeChange();
    Transform& other = make("O").transform();
    child.setParent(&other);
    EXPECT_EQ(watcher.changed.size(), 3u);
    parent.setPosition({1, 1, 1});  // no longer its ancestor
    EXPECT_EQ(watcher.changed.size(), 3u);

    // This change is deliberately left untaken, to show that the end of a transform is reported
    // even then. The frame after destroy lets the destruction be carried out before the list is
    // read.
    child.setLocalPosition({0, 2, 0});
    destroy(child.gameObject());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(watcher.gone, std::vector<Transform*>{&child}) << "destroyed before the change was taken";
}
