/*
 * Builds each generated shape and checks its arrays, counts, normals and triangle winding, then
 * checks sizes, sub-mesh ranges and the rejection of damaged meshes. The shapes sit in one table
 * that a single loop walks, so a new generator gets the whole set of checks from one added row.
 */
#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace bm;

namespace {

// One row of the table. The mesh is made inside the loop, under the trace that names the shape, so
// a failure there says which generator it came from.
struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    size_t vertices;           // 0: not pinned
    size_t triangles;          // 0: not pinned
    bool closedConvex = true;  // every face looks away from the middle
};

}  // namespace

// Every generator: valid arrays, unit normals, and every triangle's front (clockwise corners,
// cross(b - a, c - a)) facing the way its normals do and away from the middle. A flipped
// triangle would be culled by the GPU and leave a hole.
TEST(MeshShapesTest, TrianglesFaceOutwardAndAgreeWithTheirNormals) {
    // The counts follow from the arguments. A plane of 3 segments has 4 * 4 = 16 vertices and 3 *
    // 3 * 2 = 18 triangles. A sphere of 12 by 8 has 13 * 9 = 117 vertices and 192 - 24 = 168
    // triangles, as each pole row needs one triangle per segment instead of two.
    const Shape shapes[] = {
        {"box",
         [] {
             return MeshShapes::box({2.f, 1.f, 3.f});
         },
         24, 12},
        {"plane",
         [] {
             return MeshShapes::plane({4.f, 4.f}, 3);
         },
         16, 18, false},
        {"sphere", [] { return MeshShapes::sphere(0.5f, 12, 8); }, 13 * 9, 12 * 8 * 2 - 2 * 12},
        {"cylinder", [] { return MeshShapes::cylinder(0.5f, 2.f, 10); }, 2 * 11 + 2 * 12, 20 + 20},
        {"capsule", [] { return MeshShapes::capsule(0.5f, 3.f, 10, 4); }, 0, 0},
        {"car body", [] { return MeshShapes::carBody(); }, 48, 24, false},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        auto m = s.make();
        ASSERT_TRUE(m->valid());
        if (s.vertices) {
            EXPECT_EQ(m->positions.size(), s.vertices);
        }
        if (s.triangles) {
            EXPECT_EQ(m->triangleCount(), s.triangles);
        }
        ASSERT_EQ(m->normals.size(), m->positions.size());
        ASSERT_EQ(m->uvs.size(), m->positions.size());
        const Vec3 centre = m->bounds().center();
        for (size_t i = 0; i < m->indices.size(); i += 3) {
            const Vec3 a = m->positions[m->indices[i]], b = m->positions[m->indices[i + 1]],
                       c = m->positions[m->indices[i + 2]];
            // A triangle without area has a zero cross product, which normalises to NaN; the
            // comparison below is then false, so such triangles fail too.
            const Vec3 face = glm::normalize(glm::cross(b - a, c - a));
            // The sum isn't normalised because only the sign of the dot product counts.
            const Vec3 n =
                m->normals[m->indices[i]] + m->normals[m->indices[i + 1]] + m->normals[m->indices[i + 2]];
            ASSERT_GT(glm::dot(face, n), 0.f) << "triangle " << i / 3;
            if (s.closedConvex) {
                // Measures from the middle of the bounds to the middle of the triangle. This holds
                // only for closed convex shapes, hence the flag.
                ASSERT_GE(glm::dot(face, (a + b + c) / 3.f - centre), 0.f) << "triangle " << i / 3;
            }
        }
        for (const Vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.f, 1e-4f);
    }
}

TEST(MeshShapesTest, SizesAndSubMeshes) {
    const Bounds box = MeshShapes::box({2.f, 1.f, 3.f})->bounds();
    EXPECT_EQ(box.min, Vec3(-1.f, -0.5f, -1.5f));
    EXPECT_EQ(box.max, Vec3(1.f, 0.5f, 1.5f));
    const Bounds capsule = MeshShapes::capsule(0.5f, 3.f)->bounds();
    EXPECT_NEAR(capsule.max.y - capsule.min.y, 3.f, 1e-4f);
    EXPECT_NEAR(capsule.max.x, 0.5f, 1e-3f);
    EXPECT_NEAR(MeshShapes::plane({4.f, 6.f})->bounds().max.z, 3.f, 1e-6f);

    auto car = MeshShapes::carBody({2.f, 1.5f, 4.f});
    ASSERT_EQ(car->subMeshCount(), 2u);
    EXPECT_EQ(car->subMesh(0).indexCount + car->subMesh(1).indexCount, car->indices.size());
    // The top is expected at the full 1.5 but the end at half of 4, so the body isn't centred in
    // height as the box is.
    EXPECT_NEAR(car->bounds().max.y, 1.5f, 1e-5f);
    EXPECT_NEAR(car->bounds().max.z, 2.f, 1e-5f);
}

TEST(MeshShapesTest, InvalidMeshesAreRecognised) {
    Mesh m = *MeshShapes::box();
    EXPECT_TRUE(m.valid());
    Mesh badIndex = m;
    // The box has 24 vertices, so index 999 points past them.
    badIndex.indices.back() = 999;
    Mesh shortNormals = m;
    shortNormals.normals.pop_back();
    Mesh badSubMesh = m;
    // The range would end at 30 + 20 = 50, while the box has 12 * 3 = 36 indices.
    badSubMesh.subMeshes = {{30, 20}};
    for (const Mesh* bad : {&badIndex, &shortNormals, &badSubMesh}) EXPECT_FALSE(bad->valid());
    // A copy is a new mesh for the GPU cache.
    EXPECT_NE(badIndex.id(), m.id());
}
