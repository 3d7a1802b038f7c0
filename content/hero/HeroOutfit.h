#pragma once
// The outfit pieces every hero model wears, in play and in the menu's shop: the body texture
// on the mannequin's suit (five skins), five masks on the head and five bracelets on the
// right wrist. Masks and bracelets start hidden; whoever dresses the hero shows one of each.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace content {

struct HeroOutfit {
    bm::Ref<bm::Renderer> body;                          // the skinned body; slot 0 takes the texture
    std::vector<std::shared_ptr<bm::Texture>> textures;  // by "Gun"
    std::vector<bm::Ref<bm::GameObject>> masks;          // by "heads"
    std::vector<bm::Ref<bm::GameObject>> bands;          // by "bands"
};

// Skins a hero that carries the mannequin (HeroRig.h, the hero's style) into one renderer
// and adds the pieces to it.
HeroOutfit dressHeroOutfit(bm::Scene& scene, bm::GameObject& hero);

// The colours of the pieces (a shop tile shows them): suit, mask and bracelet by index.
bm::Vec4 suitColour(size_t index);
bm::Vec4 maskColour(size_t index);
bm::Vec4 braceletColour(size_t index);

// The body textures of the five skins, made in code: a suit colour with darker web lines.
std::vector<std::shared_ptr<bm::Texture>> heroTextures();

}  // namespace content
