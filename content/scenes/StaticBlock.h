#pragma once
// A box that stands still in a scene: its collider and its look, for test grounds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

bm::GameObject& staticBlock(bm::Scene& scene, std::string name, bm::Vec3 centre, bm::Vec3 size,
                            bm::Vec3 euler, bm::Vec4 colour);

}  // namespace content
