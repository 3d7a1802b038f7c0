#include "content/RegisterScenes.h"

#include "content/scenes/SandboxScene.h"

namespace content {

void registerScenes(bm::SceneManager& scenes) {
    scenes.addToBuild("Sandbox", buildSandboxScene);
}

}  // namespace content
