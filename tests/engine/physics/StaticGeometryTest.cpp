/*
 * Collects the world's static colliders on given layers as one triangle mesh and checks its
 * triangle counts, positions and winding. Triggers and colliders held by a body must stay out.
 * Faces must wind so that their normals point out of the solid, since the tests tell a walkable
 * top by its normal.
 */
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

using StaticGeometryTest = PhysicsFixture;

Vec3 normalOf(const TriangleMesh& m, size_t t) {
    const Vec3 a = m.positions[m.indices[3 * t]], b = m.positions[m.indices[3 * t + 1]],
               c = m.positions[m.indices[3 * t + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

// Every face of a closed convex solid points away from its centre.
void expectOutwards(const TriangleMesh& m, Vec3 centre) {
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        const Vec3 a = m.positions[m.indices[3 * t]];
        // The corner a lies in the face's plane, so a positive dot product puts the centre behind
        // the face.
        EXPECT_GT(glm::dot(normalOf(m, t), a - centre), 0.f) << "triangle " << t;
    }
}

TEST_F(StaticGeometryTest, StaticSolidCollidersOnTheMaskOnly) {
    auto& floor = box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    // A turn about y shifts the corners but leaves the top level at y 0, so the height check below
    // stays exact.
    floor.transform().setRotation(Quaternion::euler(0, 30, 0));
    box("Zone", Vec3(0, 1, 0), Vec3(2)).setIsTrigger(true);
    body(box("Crate", Vec3(3, 1, 0), Vec3(1)));
    box("Roof", Vec3(0, 10, 0), Vec3(4, 1, 4), 8);

    const TriangleMesh m = world().staticGeometry(1 << 0);
    // Six faces of two triangles each. The zone is a trigger, the crate has a body and the roof is
    // on layer 8.
    ASSERT_EQ(m.triangleCount(), 12u);  // the floor alone
    expectOutwards(m, Vec3(0, -0.5f, 0));
    int up = 0;
    for (size_t t = 0; t < 12; ++t)
        if (normalOf(m, t).y > 0.999f) {
            ++up;
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.positions[m.indices[3 * t + k]].y, 0.f, 1e-5f);
        }
    EXPECT_EQ(up, 2);  // the top face, walkable
    EXPECT_EQ(world().staticGeometry((1 << 0) | (1 << 8)).triangleCount(), 24u);
    EXPECT_EQ(world().staticGeometry(1 << 5).triangleCount(), 0u);
}

TEST_F(StaticGeometryTest, RoundShapesAndMeshes) {
    // A layer of its own for each shape lets the mask fetch them one at a time.
    auto& ball = object("Ball", Vec3(5, 1, 0), 20).addComponent<SphereCollider>();
    ball.setRadius(1.f);
    auto& pillar = object("Pillar", Vec3(-5, 2, 0), 21).addComponent<CapsuleCollider>();
    pillar.setHeight(4.f);
    pillar.setDirection(CapsuleCollider::Z);
    GameObject& ramp = object("Ramp", Vec3(0, 0, 20), 22);
    ramp.transform().setLocalScale(Vec3(2, 1, 1));
    ramp.addComponent<MeshCollider>().setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1});

    const TriangleMesh sphere = world().staticGeometry(1 << 20);
    expectOutwards(sphere, Vec3(5, 1, 0));
    for (Vec3 p : sphere.positions) EXPECT_NEAR(glm::length(p - Vec3(5, 1, 0)), 1.f, 1e-4f);  // inscribed

    const TriangleMesh capsule = world().staticGeometry(1 << 21);
    expectOutwards(capsule, Vec3(-5, 2, 0));
    float zMin = 1e9f, zMax = -1e9f;
    for (Vec3 p : capsule.positions) {
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    EXPECT_NEAR(zMax - zMin, 4.f, 1e-4f);  // along z, caps included

    const TriangleMesh mesh = world().staticGeometry(1 << 22);
    ASSERT_EQ(mesh.triangleCount(), 1u);
    EXPECT_NEAR(normalOf(mesh, 0).y, 1.f, 1e-5f);
    // The triangle's third corner is source vertex 1: (1, 0, 0) doubled along x, then moved by the
    // ramp's (0, 0, 20).
    EXPECT_EQ(mesh.positions[mesh.indices[2]], Vec3(2, 0, 20));  // scaled and placed
}

}  // namespace
