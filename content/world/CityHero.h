#pragma once
// The hero as he lives in the open world: the animated hero body with the components the game
// manager reaches (input flags, mission triggers, police spawner), the outfit pieces it dresses
// (the body texture on the mannequin's torso, five masks on the head, five bracelets on the
// right wrist), the follow camera rig, the guidance arrow and the three outfit preview
// cameras. The hero and the camera rig start inactive: the game manager shows them.
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "kits/vehicles/ControlManager.h"

namespace content {

struct CityHero {
    bm::Ref<bm::GameObject> hero;
    bm::Ref<bm::GameObject> camera;                      // the follow camera rig
    bm::Ref<bm::GameObject> controls;                    // the on-screen controls' canvas
    bm::Ref<bm::GameObject> previewCameras;              // children: body, head, bracelet
    bm::Ref<bm::Renderer> body;                          // receives the body texture
    std::vector<std::shared_ptr<bm::Texture>> textures;  // by "Gun"
    std::vector<bm::Ref<bm::GameObject>> masks;          // by "heads"
    std::vector<bm::Ref<bm::GameObject>> bands;          // by "bands"
    bm::Ref<bm::vehicles::ControlManager> vehicleControls;
    std::vector<bm::Ref<bm::GameObject>> aimGuns;  // the gun and rocket launchers' objects
};

CityHero buildCityHero(bm::Scene& scene, bm::Vec3 spawn);

}  // namespace content
