#include "engine/app/EngineSetup.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavigationSystem.h"

namespace bm {

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.
    // Agents move first in the animate phase, so animators see this frame's positions.
    engine.addSystem<NavigationSystem>(NavigationOptions{{}, options.navCacheFolder});
}

}  // namespace bm
