#include "content/scenes/SandboxScene.h"

namespace content {

void buildSandboxScene(bm::Scene& scene) {
    auto& ground = scene.createGameObject("Ground");
    ground.transform().setLocalScale({50.f, 1.f, 50.f});
    auto& marker = scene.createGameObject("Marker");
    marker.transform().setPosition({0.f, 1.f, 5.f});
}

}  // namespace content
