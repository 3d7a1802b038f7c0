#include "engine/app/EngineSetup.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace bm {

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.
    (void)options;
    engine.addSystem<PhysicsSystem>();
}

}  // namespace bm
