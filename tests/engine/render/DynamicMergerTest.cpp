// Moving meshes that look alike drawn as one: what the merged geometry holds and what stays
// on its own.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DynamicMerger.h"
#include "engine/render/MeshShapes.h"

using namespace bm;

namespace {

// The meshes that merging makes live in scratch, while the draw items hold plain pointers to them.
// The fixture therefore has to outlive every item list, which holds here because each list is
// local to a test body.
struct DynamicMergerTest : testing::Test {
    std::vector<std::unique_ptr<Mesh>> scratch;
    std::shared_ptr<Mesh> box = MeshShapes::box();
    std::shared_ptr<Material> red = Material::make(ShaderKind::Standard, {1.f, 0.f, 0.f, 1.f});
    std::shared_ptr<Material> blue = Material::make(ShaderKind::Standard, {0.f, 0.f, 1.f, 1.f});

    // The item keeps the addresses of the mesh and material, so both must outlive it; passing a
    // temporary would leave it dangling. It draws sub-mesh 0 alone, which is where the expected
    // index counts come from.
    DrawItem item(const Mesh& mesh, const Material& m, Vec3 at) {
        DrawItem d;
        d.mesh = &mesh;
        d.range = mesh.subMesh(0);
        d.material = &m;
        d.model = glm::translate(Mat4(1.f), at);
        return d;
    }
    // Merges the list in place. The callback supplies a new empty mesh each time the merger asks
    // for one, so two merged groups never write into the same geometry.
    void merge(std::vector<DrawItem>& items, DynamicMerger::Mode mode = DynamicMerger::Mode::ByLook) {
        DynamicMerger::merge(items, mode, [this]() -> Mesh& {
            // Each mesh is allocated on its own because the vector may grow during a merge. Meshes
            // held by value would move then, and the reference handed out earlier would dangle.
            scratch.push_back(std::make_unique<Mesh>());
            return *scratch.back();
        });
    }
};

}  // namespace

TEST_F(DynamicMergerTest, AlikeButForColourBecomeOneDrawWithTheColoursInTheVertices) {
    std::vector<DrawItem> items = {item(*box, *red, {10.f, 0.f, 0.f}), item(*box, *blue, {-10.f, 0.f, 0.f})};
    merge(items);
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& d = items[0];
    EXPECT_TRUE(d.colourInVertices);
    // The vertices already carry each box's translation, so the model matrix has to be identity or
    // the boxes would be moved twice.
    EXPECT_EQ(d.model, Mat4(1.f));
    const Mesh& m = *d.mesh;
    ASSERT_TRUE(m.valid());
    EXPECT_EQ(d.range.indexCount, 2 * box->indices.size());
    ASSERT_EQ(m.positions.size(), 2 * box->positions.size());
    // World space: the first box's corners round x = 10 in red, the second's round x = -10 in blue.
    const size_t n = box->positions.size();
    for (size_t v = 0; v < n; ++v) {
        // The default box reaches 0.5 either side of its middle, so x lies within 9.5 to 10.5 for
        // the first and -10.5 to -9.5 for the second; the extra 1e-5 allows for rounding.
        EXPECT_NEAR(m.positions[v].x, 10.f, 0.5f + 1e-5f);
        EXPECT_EQ(m.colors[v], red->color());
        EXPECT_NEAR(m.positions[n + v].x, -10.f, 0.5f + 1e-5f);
        EXPECT_EQ(m.colors[n + v], blue->color());
    }
}

TEST_F(DynamicMergerTest, WhatCannotBeMergedStaysAsItIs) {
    auto textured = red->copy();
    textured->setMainTexture(std::make_shared<Texture>(2, 2));
    auto unlit = Material::make(ShaderKind::Unlit, {1.f, 0.f, 0.f, 1.f});
    auto seeThrough = red->copy();
    seeThrough->blend = BlendMode::Transparent;
    // By the count in the mesh shape tests, 80 by 80 segments give 80 * 80 * 2 - 2 * 80 = 12640
    // triangles, or 37920 indices.
    Mesh big = *MeshShapes::sphere(1.f, 80, 80);
    // Guards the premise of the test: the two big items share mesh and material, so size is the
    // one thing that should keep them apart.
    ASSERT_GT(big.indices.size(), DynamicMerger::kMaxIndices);
    InstanceBatch batch;
    batch.mesh = box;
    std::vector<DrawItem> items = {item(*box, *red, {}),          item(*box, *textured, {}),
                                   item(*box, *unlit, {}),        item(*box, *seeThrough, {}),
                                   item(big, *red, {}),           item(big, *red, {}),
                                   item(*box, *red, {1.f, 0, 0}), item(*box, *unlit, {2.f, 0, 0})};
    // Same mesh, material and place as the first item, so only the batch pointer can keep it from
    // merging.
    DrawItem instanced = item(*box, *red, {});
    instanced.batch = &batch;
    items.push_back(instanced);
    merge(items);
    // red x2 and unlit x2 merge, each where its first item was; the rest are untouched.
    ASSERT_EQ(items.size(), 7u);
    // Nine items went in. Item 6 joined item 0 and item 7 joined item 2, so the first six places
    // keep their order and the instanced item moves from index 8 to 6.
    EXPECT_TRUE(items[0].colourInVertices);
    EXPECT_EQ(items[1].material, textured.get());
    EXPECT_TRUE(items[2].colourInVertices);
    EXPECT_EQ(items[2].material->shader, ShaderKind::Unlit);
    EXPECT_EQ(items[3].material, seeThrough.get());
    EXPECT_EQ(items[4].mesh, &big);
    EXPECT_EQ(items[5].mesh, &big);
    EXPECT_EQ(items[6].batch, &batch);
}

TEST_F(DynamicMergerTest, ASkinnedPartFollowsItsBonesAndTheShadowPassMergesEveryLook) {
    Mesh skinned = *box;
    skinned.boneIndices.assign(skinned.positions.size(), 0);
    // One bone index per vertex: the first half stays on bone 0 and the second half goes to bone
    // 1, so a merge that applied a single bone to the whole mesh would show.
    for (size_t v = skinned.positions.size() / 2; v < skinned.positions.size(); ++v)
        skinned.boneIndices[v] = 1;
    const std::vector<Mat4> bones = {glm::translate(Mat4(1.f), {0.f, 5.f, 0.f}),
                                     glm::translate(Mat4(1.f), {0.f, -5.f, 0.f})};
    DrawItem person = item(skinned, *red, {});
    // The item points at the local vector, so bones has to stay alive until the merge has read it.
    person.bones = &bones;
    std::vector<DrawItem> items = {person, item(*box, *blue, {3.f, 0.f, 0.f})};
    merge(items, DynamicMerger::Mode::DepthOnly);
    ASSERT_EQ(items.size(), 1u);
    const Mesh& m = *items[0].mesh;
    EXPECT_TRUE(m.valid());
    // The bone matrices are baked into the positions by now; leaving the pointer set would ask for
    // skinning a second time.
    EXPECT_EQ(items[0].bones, nullptr);
    EXPECT_TRUE(m.colors.empty());  // depth only: positions alone
    // Half the box went up 5 m with the first bone, half down with the second.
    const size_t n = skinned.positions.size();
    size_t up = 0;
    // Only the first n vertices belong to the skinned box, since the merged mesh keeps the order
    // of the items; the plain box fills the next n.
    for (size_t v = 0; v < n; ++v) {
        // Corners at y = -0.5 or 0.5 are shifted by 5 either way, so the height is 4.5 to 5.5 in
        // size and its sign tells which bone moved the vertex.
        EXPECT_NEAR(std::abs(m.positions[v].y), 5.f, 0.5f + 1e-5f);
        up += m.positions[v].y > 0.f;
    }
    EXPECT_EQ(up, n / 2);
    EXPECT_EQ(m.positions.size(), 2 * n);
}

TEST(MaterialLookKey, IgnoresTheColourAndFollowsEveryOtherProperty) {
    auto a = Material::make(ShaderKind::Standard, {1.f, 0.f, 0.f, 1.f});
    auto b = Material::make(ShaderKind::Standard, {0.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(a->lookKey(), b->lookKey());
    b->setColor("_EmissionColor", Vec4(1.f));
    EXPECT_NE(a->lookKey(), b->lookKey());
    b->setColor("_EmissionColor", Vec4(0.f));
    // The property is set to zero on both sides, so the equality below doesn't depend on how an
    // unset property compares with one set to zero.
    a->setColor("_EmissionColor", Vec4(0.f));
    EXPECT_EQ(a->lookKey(), b->lookKey());
    // From here on b differs from a for good; the remaining checks compare a with its copy c.
    b->setFloat("_FacadeTile", 12.f);
    EXPECT_NE(a->lookKey(), b->lookKey());
    auto c = a->copy();
    EXPECT_EQ(a->lookKey(), c->lookKey());
    c->doubleSided = true;
    EXPECT_NE(a->lookKey(), c->lookKey());
    // Each change to c is undone before the next, so every inequality is owed to one property
    // alone.
    c->doubleSided = false;
    c->shader = ShaderKind::Unlit;
    EXPECT_NE(a->lookKey(), c->lookKey());
    c->shader = ShaderKind::Standard;
    c->setTextureScale("_MainTex", Vec2(2.f));
    EXPECT_NE(a->lookKey(), c->lookKey());
}
