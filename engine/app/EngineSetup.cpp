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
    // Each subsystem adds its line here, in frame order.

    // Physics steps in the fixed steps, right after every fixedUpdate().
    engine.addSystem<PhysicsSystem>();

    // The UI routes input first thing in the frame and builds its draw list in render(), so
    // it comes before the renderer, which draws the list after the 3D scene.
    engine.addSystem<UiSystem>(engine);
    // Animators advance in the animation phase, after the frame's scheduled calls.
    engine.addSystem<AnimatorSystem>();
    // Headless runs have no sound card: the null device keeps the same bookkeeping.
    engine.addSystem<AudioSystem>(engine, !options.headless);

    // Agents move in the animate phase: keep this before the animators, so they see this
    // frame's positions.
    engine.addSystem<NavigationSystem>(NavigationOptions{{}, options.navCacheFolder});

    // The kits' systems: after the UI (it hands pointers to the on-screen controls before the
    // touch input merges them), before rendering.
    for (SystemInstaller install : installers()) install(engine, options);

    // Rendering draws the screen draw lists built before its render(): keep it after every
    // system that builds one.
    std::unique_ptr<RenderBackend> backend;
    if (GlWindow* w = options.window)
        backend = std::make_unique<GlRenderer>([w] { return w->drawableSize(); }, w->desktopGl());
    engine.addSystem<RenderSystem>(std::move(backend));
}

bool addSystemInstaller(SystemInstaller installer) {
    auto& list = installers();
    if (std::find(list.begin(), list.end(), installer) == list.end()) list.push_back(installer);
    return true;
}

}  // namespace bm
