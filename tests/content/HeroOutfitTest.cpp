// The shop's outfits on the hero's body: one skinned mesh whose first slot is the suit over
// torso, arms and legs, the masks on the head bone and the bracelets on the right wrist.
#include <gtest/gtest.h>

#include <set>

#include "content/hero/HeroOutfit.h"
#include "content/hero/HeroRig.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace bm;
using namespace content;

namespace {

struct HeroOutfitTest : testing::Test {
    Engine engine;
    GameObject* hero = nullptr;
    HeroOutfit outfit;

    HeroOutfitTest() {
        installEngineSystems(engine);
        engine.scenes().addToBuild("Stand", [this](Scene& s) {
            hero = &s.createGameObject("Hero");
            buildHeroMannequin(*hero, BodyStyle::Hero);
            outfit = dressHeroOutfit(s, *hero);
        });
        engine.scenes().loadScene(0);
        engine.frame(0.02);
    }

    // The bones whose vertices sub-mesh `index` of the body holds.
    std::set<std::string> bonesOf(const SkinnedMeshRenderer& skin, size_t index) {
        std::set<std::string> out;
        const Mesh& mesh = *skin.sharedMesh;
        const SubMesh range = mesh.subMesh(index);
        for (uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; ++i)
            out.insert(skin.bones[mesh.boneIndices[mesh.indices[i]]]->gameObject().name());
        return out;
    }
};

}  // namespace

TEST_F(HeroOutfitTest, TheSuitTextureReachesTorsoArmsAndLegsOfTheOneSkinnedBody) {
    auto* skin = dynamic_cast<SkinnedMeshRenderer*>(outfit.body.get());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(&skin->gameObject(), hero);
    // The separate limb renderers are gone: masks and bracelets are all that is left.
    for (auto* r : hero->getComponentsInChildren<MeshRenderer>(true)) {
        const std::string& name = r->gameObject().name();
        EXPECT_TRUE(name.starts_with("Mask_") || name.starts_with("Bracelet_")) << name;
    }
    const auto suit = bonesOf(*skin, 0);
    for (std::string_view bone : {HeroBones::Spine, HeroBones::LeftUpperArm, HeroBones::RightLowerArm,
                                  HeroBones::LeftUpperLeg, HeroBones::RightLowerLeg})
        EXPECT_TRUE(suit.count(std::string(bone))) << bone;
    EXPECT_FALSE(suit.count(std::string(HeroBones::Head)));  // under the mask

    // What the shop and the game managers do to dress him: the texture into slot 0.
    for (const auto& texture : outfit.textures) {
        outfit.body->instanceMaterial(0)->setTexture("_MainTex", texture);
        EXPECT_EQ(skin->materialFor(0)->mainTexture(), texture);
    }
}

TEST_F(HeroOutfitTest, MasksSitOnTheHeadAndBraceletsOnTheRightWristAllHiddenUntilWorn) {
    ASSERT_EQ(outfit.masks.size(), 5u);
    ASSERT_EQ(outfit.bands.size(), 5u);
    for (const auto& mask : outfit.masks) {
        EXPECT_EQ(mask->transform().parent()->gameObject().name(), HeroBones::Head);
        EXPECT_FALSE(mask->activeSelf());
    }
    for (const auto& band : outfit.bands) {
        EXPECT_EQ(band->transform().parent()->gameObject().name(), HeroBones::RightLowerArm);
        EXPECT_FALSE(band->activeSelf());
    }
    // Each mask has lenses of its own cut, not only its own colour.
    std::set<size_t> vertexCounts;
    for (const auto& mask : outfit.masks)
        vertexCounts.insert(mask->getComponent<MeshRenderer>()->mesh->positions.size());
    EXPECT_GE(vertexCounts.size(), 3u);
}
