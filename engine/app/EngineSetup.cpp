#include "engine/app/EngineSetup.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/app/GlWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace bm {
namespace {

// A function-local static, so it exists whenever the first installer is added.
std::vector<SystemInstaller>& installers() {
    static std::vector<SystemInstaller> list;
    return list;
}

}  // namespace

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // The order in which systems run is their row in engine/core/SystemSlot.h, not the order
    // of these lines.
    engine.addSystem<UiSystem>(engine);
    engine.addSystem<PhysicsSystem>();
    engine.addSystem<NavigationSystem>(NavigationOptions{{}, options.navCacheFolder});
    engine.addSystem<AnimatorSystem>();
    // Headless runs have no sound card: the null device keeps the same bookkeeping.
    engine.addSystem<AudioSystem>(engine, !options.headless);
    std::unique_ptr<RenderBackend> backend;
    if (GlWindow* w = options.window)
        backend = std::make_unique<GlRenderer>([w] { return w->drawableSize(); }, w->desktopGl());
    engine.addSystem<RenderSystem>(std::move(backend));

    // The kits' systems (touch controls, tweens), each into its own row.
    for (SystemInstaller install : installers()) install(engine, options);
}

bool addSystemInstaller(SystemInstaller installer) {
    auto& list = installers();
    if (std::find(list.begin(), list.end(), installer) == list.end()) list.push_back(installer);
    return true;
}

}  // namespace bm
