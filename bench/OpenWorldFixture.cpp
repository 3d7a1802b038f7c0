/*
 * Stands up a headless engine running the open world, with process-wide state replaced for the
 * run: settings, preferences and internet reachability. The constructor sets those before it
 * creates the engine and installs its systems, then registers the scenes that play() loads by
 * name. The destructor clears the settings and detaches the store and the override. Because that
 * state is shared, two fixtures alive at once would overwrite each other's.
 */
#include "bench/OpenWorldFixture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

#include "content/RegisterScenes.h"
#include "content/RegisterSystems.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/SceneNames.h"

namespace bm {

OpenWorldFixture::OpenWorldFixture(int blocks, std::string navCache, bool freshInstall) {
    static std::atomic<int> made{0};
    // The process id separates concurrent runs and the counter separates fixtures within one run.
    folder = std::filesystem::temp_directory_path() /
             ("bm-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(folder);
    Log::setEcho(false);
    Application::overrideInternetReachable(false);
    Settings::set("city.blocks", std::to_string(blocks));
    Prefs::use(std::make_shared<MemoryPrefStore>());
    if (!freshInstall) Prefs::setInt("first", 1);  // straight into play
    content::registerGameSystems();
    engine = std::make_unique<Engine>();
    EngineSetupOptions options;
    options.navCacheFolder = navCache.empty() ? (folder / "navcache").string() : navCache;
    installEngineSystems(*engine, options);
    content::registerScenes(engine->scenes());
    sdks = std::make_unique<OfflineSdks>(*engine, OfflineSdkOptions{folder.string(), [] { return false; }});
}

OpenWorldFixture::~OpenWorldFixture() {
    // Order matters: scenes unload while the engine and SDKs still exist, and the SDKs, built on a
    // reference to the engine, go before it.
    engine->scenes().unloadAll();
    sdks.reset();
    engine.reset();
    Settings::clear();
    Prefs::use(nullptr);
    Application::overrideInternetReachable(std::nullopt);
    std::filesystem::remove_all(folder);
}

void OpenWorldFixture::play(int settleFrames) {
    engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
    engine->run(settleFrames, 1.0 / 60.0);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bm
