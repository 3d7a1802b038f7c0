#include "engine/app/EngineSetup.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"

namespace bm {

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.
    engine.addSystem<AnimatorSystem>();
    (void)options;
}

}  // namespace bm
