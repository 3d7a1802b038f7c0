#pragma once
// The running game: options, the engine with its systems, the platform and the main loop.
//
//   Application app(options);          // prefs, trace, seed, systems, platform, script
//   registerScenes(app.engine().scenes());
//   return app.run();                  // exit code
//
// Components reach the device through the static facade (quit, openURL, ...).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"

namespace bm {

class Monkey;
class ReplayCheck;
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

    // The calendar of a headless run starts here (UTC seconds: 2027-01-01 00:00).
    static constexpr double kHeadlessCalendarStart = 1798761600.0;

    static Application* current();
    // --- for components ---
    static void quit();
    // Opens a web, store or mail address in the device's browser or store; anything else is
    // refused and logged.
    static bool openURL(const std::string& address);
    static bool isWebAddress(const std::string& address);
    static bool hasWindow();
    // Rumbles the player's gamepads (a phone's vibrator); a {"type":"vibrate"} trace record.
    static void vibrate(float strength, float seconds);
    // Whether the internet is thought reachable: --online/--offline, a test's override, or a
    // non-loopback interface being up (checked at most once a frame).
    static bool internetReachable();
    // Tests and tools: force the answer (nullopt: ask the device again).
    static void overrideInternetReachable(std::optional<bool> reachable);
    // An unoptimised (debug) build.
    static bool developmentBuild();
    // Built for a phone (Android).
    static bool onDevice();
    // Whether log lines are echoed to the console: on desktops and in development builds; an
    // Android release build keeps the device's console quiet. The trace gets every line either way.
    static bool consoleLogWanted() { return consoleLogWanted(onDevice(), developmentBuild()); }
    static bool consoleLogWanted(bool device, bool development) { return !device || development; }
    // Graphics quality, 0 (fastest) to qualityLevelCount() - 1; see QualitySettings.
    static int qualityLevel();
    static void setQualityLevel(int level);
    static int qualityLevelCount();
    // The drawable's size in pixels (headless: the size screenshots are drawn at).
    static int screenWidth();
    static int screenHeight();

private:
    void frameLoop();
    bool loadStartScene();
    std::unique_ptr<Platform> makePlatform();
    // Writes the --screenshot picture if the loop has not; false with error_ set on failure.
    bool finishScreenshot();

    AppOptions options_;
    std::string error_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Platform> platform_;
    // The frame time of frame n: fixed, or what a replayed run recorded for it.
    double frameTime(long long n, double fixed) const;
    bool setUpReplay();

    ScriptPlayer* script_ = nullptr;
    bool pinnedCalendar_ = false;
    Monkey* monkey_ = nullptr;
    ReplayCheck* replay_ = nullptr;
    std::map<long long, double> replayFrameTimes_;
    std::map<long long, std::vector<InputEvent>> replayInput_;
    std::map<long long, std::string> replayHashes_;
};

}  // namespace bm
