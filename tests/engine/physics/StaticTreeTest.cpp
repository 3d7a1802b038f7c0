#include "engine/physics/internal/StaticTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cmath>

#include "engine/physics/internal/WorldImpl.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

struct StaticTreeTest : PhysicsFixture {
    btDbvt& fixedTree() {
        return static_cast<btDbvtBroadphase*>(world().impl().bt().getBroadphase())->m_sets[1];
    }
    // A city's worth of kerbs made row by row, as a city builder makes them, on one wide ground.
    void streets(int edge) {
        ground();
        for (int x = 0; x < edge; ++x)
            for (int z = 0; z < edge; ++z)
                box("Kerb", Vec3(x * 4.f - edge * 2.f, 0.5f, z * 4.f - edge * 2.f), Vec3(2, 1, 2));
    }
};

// The objects at rest end up in a balanced tree (Bullet's own insertions in the order of making
// leave it dozens of levels deep), and rays find what they found before through it.
TEST_F(StaticTreeTest, ACityMadeRowByRowIsFiledInABalancedTree) {
    constexpr int kEdge = 40;
    streets(kEdge);
    frames(3);
    const btDbvt& tree = fixedTree();
    ASSERT_EQ(tree.m_leaves, kEdge * kEdge + 1);
    EXPECT_LE(btDbvt::maxdepth(tree.m_root), 2 * static_cast<int>(std::ceil(std::log2(tree.m_leaves))) + 2);
    // The wide ground sits next to the root, not at the bottom of a branch of its own.
    EXPECT_TRUE(tree.m_root->childs[0]->isleaf() || tree.m_root->childs[1]->isleaf());
    struct Ray {
        Vec3 from;
        const char* hits;
        float distance;
    };
    const Ray rays[] = {
        {Vec3(-80.f, 5.f, -80.f), "Kerb", 4.f},  // a corner kerb's top
        {Vec3(2.f, 5.f, 2.f), "Ground", 5.f},    // between four kerbs
        {Vec3(76.f, 5.f, 76.f), "Kerb", 4.f},    // the far corner
        {Vec3(90.f, 5.f, 0.f), "Ground", 5.f},   // beyond the kerbs
        {Vec3(300.f, 5.f, 0.f), nullptr, 0.f},   // beyond the ground
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Ray& r : rays) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << " from " << r.from.x << ", " << r.from.z);
            RaycastHit hit;
            const bool found = Physics::raycast(r.from, Vector3::down, hit, 20.f);
            ASSERT_EQ(found, r.hits != nullptr);
            if (!found) continue;
            EXPECT_EQ(hit.collider->gameObject().name(), r.hits);
            EXPECT_NEAR(hit.distance, r.distance, 1e-3f);
        }
        bm::detail::StaticTree::rebuild(fixedTree());  // the same again on a tree built twice
    }
    // Bodies meet what is at rest through the rebuilt tree: a crate dropped on a kerb stays on it.
    auto& crate = box("Crate", Vec3(-80.f, 3.f, -80.f), Vec3(1, 1, 1));
    body(crate, 10.f);
    frames(100);
    EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.05f);
}

}  // namespace
