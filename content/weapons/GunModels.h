#pragma once
// The guns as meshes made in code, the barrel along +z and the grip under the origin: the gun
// screen's stand hero and the hero in play hold the same ones, and a gunman carries the first.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace content {

// By the shop's gun index (content/frontend/MenuCatalogue's guns()).
const std::vector<std::shared_ptr<bm::Mesh>>& shopGunMeshes();
// The gun's finish: dark metal, olive, wood, black, the plasma blaster's blue.
bm::Vec4 shopGunColour(size_t index);
// The rocket launcher: a tube with a sight and a grip.
std::shared_ptr<bm::Mesh> rocketTubeMesh();

}  // namespace content
