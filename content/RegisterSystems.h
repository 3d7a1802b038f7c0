#pragma once

namespace content {

// Registers the kits' engine systems the game uses (touch input, ...) with the engine set-up.
// Call once, before the first engine is made.
void registerGameSystems();

}  // namespace content
