#pragma once
// The hero as the open world needs him until the animated character arrives: a capsule body
// tagged "Player" with the components the game manager reaches (input flags, mission
// triggers, police spawner), the outfit pieces it dresses (body textures, five masks, five
// bracelet pairs), the follow camera rig and the three outfit preview cameras.
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace content {

struct HeroParts {
    bm::Ref<bm::GameObject> hero;            // inactive until play starts
    bm::Ref<bm::GameObject> camera;          // the camera rig, inactive until play starts
    bm::Ref<bm::GameObject> previewCameras;  // children: body, head, bracelet
    bm::Ref<bm::Renderer> body;
    std::vector<std::shared_ptr<bm::Texture>> textures;  // by "Gun"
    std::vector<bm::Ref<bm::GameObject>> masks;          // by "heads"
    std::vector<bm::Ref<bm::GameObject>> bands;          // by "bands"
};

HeroParts buildHeroStandIn(bm::Scene& scene, bm::Vec3 spawn);

// The body textures of the five skins, made in code: a suit colour with darker web lines.
std::vector<std::shared_ptr<bm::Texture>> heroTextures();

}  // namespace content
