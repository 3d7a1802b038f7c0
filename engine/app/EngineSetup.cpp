#include "engine/app/EngineSetup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace bm {

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.
    // The UI routes input first thing in the frame and builds its draw list in render(), so
    // it comes before the renderer, which draws the list after the 3D scene.
    engine.addSystem<UiSystem>(engine);
    // Headless runs have no sound card: the null device keeps the same bookkeeping.
    engine.addSystem<AudioSystem>(engine, !options.headless);
}

}  // namespace bm
