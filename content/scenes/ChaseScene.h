#pragma once
// The endless car chase: the player's sports car on an open plain of asphalt that scrolls with
// it, police chase cars coming in from every side, the score, pause and game-over screens.
namespace bm {
class Scene;
}

namespace content {

void buildChaseScene(bm::Scene& scene);

}  // namespace content
