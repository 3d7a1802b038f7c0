/*
 * Turns a mannequin into a dressed hero and supplies the colours of the pieces. dressHeroOutfit
 * first makes sure there is a skinned body, then puts the first skin texture on it, and last hangs
 * the masks and bracelets on their bones. The colour functions read the same palettes the pieces
 * are made from, so a colour shown for an index is that of the piece with that index.
 */
#include "content/hero/HeroOutfit.h"

#include "content/hero/HeroBody.h"
#include "content/hero/MannequinSkin.h"
#include "content/world/SceneParts.h"
#include "engine/core/Str.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

using namespace bm;

namespace {

// The length of each palette decides how many pieces of its kind are made, so a new row adds a
// skin, a mask or a bracelet.
const Vec4 kSuits[] = {{0.8f, 0.1f, 0.1f, 1},
                       {0.45f, 0.75f, 0.95f, 1},
                       {0.2f, 0.65f, 0.25f, 1},
                       {0.15f, 0.3f, 0.85f, 1},
                       {0.5f, 0.2f, 0.65f, 1}};
const Vec4 kMasks[] = {{0.12f, 0.16f, 0.45f, 1},
                       {0.95f, 0.95f, 0.95f, 1},
                       {0.1f, 0.1f, 0.12f, 1},
                       {0.6f, 0.6f, 0.6f, 1},
                       {0.1f, 0.2f, 0.7f, 1}};
const Vec4 kBands[] = {{0.5f, 0.5f, 0.55f, 1},
                       {0.6f, 0.15f, 0.1f, 1},
                       {0.15f, 0.35f, 0.9f, 1},
                       {0.45f, 0.3f, 0.15f, 1},
                       {0.95f, 0.85f, 0.1f, 1}};

Transform& bone(GameObject& hero, std::string_view path) {
    // A path that isn't found gives the hero's root, so a piece would hang at his origin.
    Transform* t = hero.transform().find(path);
    return t ? *t : hero.transform();
}

}  // namespace

Vec4 suitColour(size_t index) {
    // The index wraps round in all three colour functions: with five colours, 5 gives the first
    // again and 7 the third.
    return kSuits[index % std::size(kSuits)];
}
Vec4 maskColour(size_t index) {
    return kMasks[index % std::size(kMasks)];
}
Vec4 braceletColour(size_t index) {
    return kBands[index % std::size(kBands)];
}

std::vector<std::shared_ptr<Texture>> heroTextures() {
    std::vector<std::shared_ptr<Texture>> out;
    constexpr int n = 32;
    for (size_t s = 0; s < std::size(kSuits); ++s) {
        auto t = std::make_shared<Texture>(n, n);
        // The lines are the suit's colour at 35 per cent, with the alpha left as it is.
        const Vec4 line = kSuits[s] * Vec4(0.35f, 0.35f, 0.35f, 1.f);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int dx = x - n / 2, dy = y - n / 2;
                // The web is made of the two axes and two diagonals through the middle, plus rings
                // where the squared distance has just passed a multiple of 64. At dx 8, dy 1 it is
                // 65, which leaves 1, so the pixel is a line; at dx 5, dy 2 it is 29, so it stays
                // suit.
                const bool web = dx == 0 || dy == 0 || dx == dy || dx == -dy || (dx * dx + dy * dy) % 64 < 6;
                t->setPixel(x, y, web ? line : kSuits[s]);
            }
        t->touch();
        t->name = str("HeroSkin_", s);
        out.push_back(std::move(t));
    }
    return out;
}

HeroOutfit dressHeroOutfit(Scene& scene, GameObject& hero) {
    HeroOutfit out;
    // One skinned renderer for the whole body, the suit in its first slot: the shop and the
    // game managers put the skin texture into slot 0 of the body.
    const Material* suit = nullptr;
    // The suit's material is read from the torso's mesh, and stays null if that child or its
    // renderer is absent.
    if (Transform* torso = hero.transform().find("Hips/Spine/SpineMesh"))
        if (auto* r = torso->gameObject().getComponent<Renderer>()) suit = r->material().get();
    // A hero who is skinned already keeps his renderer, and the material found above goes unused.
    if (!hero.getComponent<SkinnedMeshRenderer>())
        out.body = &skinMannequin(hero, suit);
    else
        out.body = hero.getComponent<SkinnedMeshRenderer>();
    out.textures = heroTextures();
    // The suit shows its skin texture as painted: a white base colour, the first skin worn.
    if (auto material = out.body->instanceMaterial(0)) {
        material->setColor(Vec4(1.f));
        material->setTexture("_MainTex", out.textures[0]);
    }
    // Masks take their colours from their vertices, so all of them share one material.
    const auto maskMaterial = parts::lit(Vec4(1.f));
    Transform& head = bone(hero, "Hips/Spine/Head");
    for (size_t i = 0; i < std::size(kMasks); ++i) {
        auto& m = parts::meshObject(scene, str("Mask_", i), heroMask(kMasks[i], static_cast<int>(i)),
                                    maskMaterial, {Vec3(0.f)}, false, &head);
        m.gameObject().setActive(false);
        out.masks.emplace_back(&m.gameObject());
    }
    // One cuff mesh serves all the bracelets; only the material differs. Each sits 0.2 below the
    // lower arm's joint, towards the hand.
    auto cuff = MeshShapes::cylinder(0.05f, 0.06f, 10);
    Transform& wrist = bone(hero, "Hips/Spine/RightUpperArm/RightLowerArm");
    for (size_t i = 0; i < std::size(kBands); ++i) {
        auto& band = parts::meshObject(scene, str("Bracelet_", i), cuff, parts::lit(kBands[i]),
                                       {Vec3(0.f, -0.2f, 0.f)}, false, &wrist);
        band.gameObject().setActive(false);
        out.bands.emplace_back(&band.gameObject());
    }
    return out;
}

}  // namespace content
