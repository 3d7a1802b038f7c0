#pragma once
// The running game: options, the engine with its systems, the platform and the main loop.
//
//   Application app(options);          // prefs, trace, seed, systems, platform, script
//   registerScenes(app.engine().scenes());
//   return app.run();                  // exit code
//
// Components reach the device through the static facade (quit, openURL, ...).
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"

namespace bm {

class ScriptPlayer;

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;

    // Empty when set-up worked; otherwise what went wrong (run() then returns 2).
    const std::string& error() const { return error_; }
    Engine& engine() { return *engine_; }
    Platform& platform() { return *platform_; }
    const AppOptions& options() const { return options_; }

    // Loads the start scene and runs frames until the window closes, the game quits or
    // --frames is reached. Returns the process exit code.
    int run();

    static Application* current();
    // --- for components ---
    static void quit();
    static bool openURL(const std::string& address);
    static bool hasWindow();
    // --online / --offline, else whether a network interface other than loopback is up.
    static bool internetReachable();
    // Development builds keep the log on; release builds (the ones players get) switch it off.
    static bool developmentBuild();

private:
    void frameLoop();
    bool loadStartScene();

    AppOptions options_;
    std::string error_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Platform> platform_;
    ScriptPlayer* script_ = nullptr;
};

}  // namespace bm
