#pragma once
// The scene-loading screen of every scene change: a picture of the city at dusk (painted in
// code), the game's name, a tip (the next one of the list at each showing, in the player's
// language), the bar and its percentage. The Brusk_Loading panel on it loads `scene`; the
// medium-rectangle ad shows at the bottom left while it fills, so the bar keeps right of it.
#include <string>

#include "engine/core/GameObject.h"

namespace content {

bm::GameObject& buildLoadingScreen(bm::GameObject& parent, const std::string& name, const std::string& scene);

}  // namespace content
