// A copied mesh has every field of its original and an identity of its own for the GPU cache.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"

using namespace bm;

namespace {

// Fills the optional arrays as well, so a copy, assignment or clear that forgets one of them fails
// the comparison. The mesh stays consistent: one entry per vertex, and two sub-meshes that split
// the indices into the first 6 and all the rest.
Mesh everyFieldSet() {
    Mesh m = *MeshShapes::box();
    m.name = "Crate";
    m.uvs.assign(m.positions.size(), Vec2(0.5f));
    m.colors.assign(m.positions.size(), Vec4(1, 0, 0, 1));
    m.boneIndices.assign(m.positions.size(), 1);
    m.bindPoses = {Mat4(1.f), Mat4(2.f)};
    m.subMeshes = {{0, 6}, {6, static_cast<uint32_t>(m.indices.size() - 6)}};
    return m;
}

// Leaves out id and revision, which are meant to differ between meshes. The sub-mesh counts are
// asserted first because the loop indexes both lists by the length of a.
void expectSameGeometry(const Mesh& a, const Mesh& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.uvs, b.uvs);
    EXPECT_EQ(a.colors, b.colors);
    EXPECT_EQ(a.boneIndices, b.boneIndices);
    EXPECT_EQ(a.bindPoses, b.bindPoses);
    EXPECT_EQ(a.indices, b.indices);
    ASSERT_EQ(a.subMeshes.size(), b.subMeshes.size());
    for (size_t i = 0; i < a.subMeshes.size(); ++i) {
        EXPECT_EQ(a.subMeshes[i].firstIndex, b.subMeshes[i].firstIndex);
        EXPECT_EQ(a.subMeshes[i].indexCount, b.subMeshes[i].indexCount);
    }
}

TEST(MeshCopyTest, ACopyIsANewMeshWithEveryField) {
    const Mesh original = everyFieldSet();
    const Mesh copy = original;
    expectSameGeometry(copy, original);
    EXPECT_NE(copy.id(), original.id());
    EXPECT_EQ(copy.revision(), 1u);
}

TEST(MeshCopyTest, AnAssignedMeshKeepsItsIdAndIsUploadedAgain) {
    const Mesh original = everyFieldSet();
    Mesh target;
    const uint64_t id = target.id();
    // Read before the assignment, since the test is about the change: the same id with a higher
    // revision is what tells a cache that its stored geometry is out of date.
    const uint64_t revision = target.revision();
    target = original;
    expectSameGeometry(target, original);
    EXPECT_EQ(target.id(), id);
    EXPECT_GT(target.revision(), revision);
}

TEST(MeshCopyTest, ClearEmptiesEveryArray) {
    Mesh m = everyFieldSet();
    m.clear();
    Mesh empty;
    // Clear keeps the name, so the blank mesh takes it over to make every other field compare
    // against a new mesh's.
    empty.name = m.name;  // the name stays
    expectSameGeometry(m, empty);
}

}  // namespace
