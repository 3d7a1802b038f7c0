#include "engine/app/EngineSetup.h"

#include "engine/app/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"

namespace bm {

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.

    // Rendering draws the screen draw lists built before its render(): keep it after every
    // system that builds one.
    std::unique_ptr<RenderBackend> backend;
    if (GlWindow* w = options.window)
        backend = std::make_unique<GlRenderer>([w] { return w->drawableSize(); }, w->desktopGl());
    engine.addSystem<RenderSystem>(std::move(backend));
}

}  // namespace bm
