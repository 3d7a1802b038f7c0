#include "engine/app/EngineSetup.h"

#include "engine/core/Engine.h"

namespace bm {

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.
    (void)engine;
    (void)options;
}

}  // namespace bm
