#include "engine/app/EngineSetup.h"

#include <vector>

#include "engine/core/Engine.h"

namespace bm {
namespace {

// A function-local static: installers are added from other files' static initialisers.
std::vector<SystemInstaller>& installers() {
    static std::vector<SystemInstaller> list;
    return list;
}

}  // namespace

void installEngineSystems(Engine& engine, const EngineSetupOptions& options) {
    // Each subsystem adds its line here, in frame order.
    for (SystemInstaller install : installers()) install(engine, options);
}

bool addSystemInstaller(SystemInstaller installer) {
    installers().push_back(installer);
    return true;
}

}  // namespace bm
