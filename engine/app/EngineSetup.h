#pragma once
// Installs the engine's standard systems (physics, animation, navigation, rendering, UI, audio)
// into an engine; each runs in its row of the frame's system table (engine/core/SystemSlot.h). The
// application calls it; so do scenario tests, so that a test engine is the game's engine without a window.
#include <string>

namespace bm {

class Engine;
class GlWindow;

struct EngineSetupOptions {
    bool headless = true;  // null audio device
    // The GL surface to draw into (current on this thread); null: the null renderer.
    GlWindow* window = nullptr;
    // Built navigation meshes; empty = the user data folder's "navcache", "-" = no cache.
    std::string navCacheFolder;
};

void installEngineSystems(Engine& engine, const EngineSetupOptions& options = {});

// The layers above the engine (the kits' input and vehicle systems) cannot be named here; the
// game registers their installers before it makes an engine. installEngineSystems() runs them
// after installing its own; each system an installer adds takes its row of the table. Adding
// the same installer twice has no effect. Returns true.
using SystemInstaller = void (*)(Engine& engine, const EngineSetupOptions& options);
bool addSystemInstaller(SystemInstaller installer);

}  // namespace bm
