/*
 * Checks which physics colliders become walkable ground when a scene has its navigation mesh built
 * from them. A small yard of boxes is loaded into a new engine for each setting of the solid
 * layers, and points on and around the boxes are then sampled. Still, solid boxes count as ground,
 * while triggers and moving bodies are left out.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

using namespace bm;

namespace {

constexpr int kBuildingLayer = 9;

BoxCollider& addBox(Scene& scene, const char* name, Vec3 center, Vec3 size, int layer = 0) {
    GameObject& o = scene.createGameObject(name);
    o.setLayer(layer);
    o.transform().setPosition(center);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    return box;
}

// Ground, a building, a trigger slab and a kinematic crate slab, all as physics colliders.
void buildColliderYard(Scene& scene) {
    // The centre lies half a metre down, so the top of the ground is at height 0. The building
    // reaches from 0 to 8 and the slabs end at 3.25, just under the heights sampled below.
    addBox(scene, "Ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
    addBox(scene, "Building", {0.f, 4.f, 0.f}, {6.f, 8.f, 6.f}, kBuildingLayer);
    addBox(scene, "TriggerSlab", {10.f, 3.f, 10.f}, {4.f, 0.5f, 4.f}).setIsTrigger(true);
    BoxCollider& crate = addBox(scene, "CrateSlab", {-10.f, 3.f, -10.f}, {4.f, 0.5f, 4.f});
    crate.gameObject().addComponent<Rigidbody>().setIsKinematic(true);
}

// The reach of 0.5 is small on purpose: a sample at 3.3 cannot find the ground at 0 and pass for a
// hit on the slab.
bool walkableAt(Vec3 p) {
    NavMeshHit hit;
    return NavMesh::samplePosition(p, hit, 0.5f, NavMesh::AllAreas);
}

}  // namespace

TEST(NavMeshFromColliders, StaticSolidCollidersAreTheGroundAndSolidLayersAreClosed) {
    struct Case {
        int solidLayers;
        // The mask has one bit per layer. With the building's bit set its roof is closed; with 0
        // the roof is walkable like other ground.
        bool roofWalkable;
    } cases[] = {{1 << kBuildingLayer, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solidLayers);
        Engine engine;
        engine.addSystem<PhysicsSystem>();
        NavigationOptions options{{}, "-"};
        options.solidLayers = c.solidLayers;
        engine.addSystem<NavigationSystem>(options);
        engine.scenes().addToBuild("Yard", buildColliderYard);
        engine.scenes().loadScene(0);

        EXPECT_TRUE(walkableAt({15.f, 0.f, 15.f}));
        EXPECT_FALSE(walkableAt({10.f, 3.3f, 10.f})) << "a trigger is not a floor";
        EXPECT_FALSE(walkableAt({-10.f, 3.3f, -10.f})) << "a moving body is not part of the mesh";
        EXPECT_EQ(walkableAt({0.f, 8.1f, 0.f}), c.roofWalkable);
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::calculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        // A straight path has just its two ends as corners, so more than two means a bend.
        EXPECT_GT(path.corners.size(), 2u) << "round the building";
    }
}
