#include "engine/app/Application.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/EngineSetup.h"
#include "engine/app/HeadlessPlatform.h"
#include "engine/app/Network.h"
#include "engine/app/Script.h"
#include "engine/app/Snapshot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace bm {
namespace {

Application* currentApp = nullptr;
std::optional<bool> reachableOverride;
// A headless run with neither --frames nor a quit in its script stops after this many frames.
constexpr long long kDefaultHeadlessFrames = 600;

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {
    currentApp = this;
    reachableOverride = options_.online;
    if (!options_.tracePath.empty() && !Trace::open(options_.tracePath, &error_)) return;

    Prefs::use(std::make_shared<SqlitePrefStore>(options_.prefsPath.empty() ? defaultPrefsPath()
                                                                             : options_.prefsPath));
    Settings::load(options_.settingsPath.empty() ? userDataFolder() + "/settings.json" : options_.settingsPath);
    Random::initState(options_.seed);
    engine_ = std::make_unique<Engine>();
    installEngineSystems(*engine_, {.headless = options_.headless});

    if (!options_.scriptPath.empty()) {
        std::ifstream in(options_.scriptPath);
        if (!in) {
            error_ = "cannot read the script " + options_.scriptPath;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        ScriptParse parsed = parseScript(text.str());
        if (!parsed.error.empty()) {
            error_ = options_.scriptPath + ": " + parsed.error;
            return;
        }
        script_ = &engine_->addSystem<ScriptPlayer>(std::move(parsed.actions));
    }

    if (!options_.headless) {
        std::fprintf(stderr, "bruskman: this build has no window yet; running headless\n");
        options_.headless = true;
    }
    platform_ = std::make_unique<HeadlessPlatform>();
}

Application::~Application() {
    engine_.reset();
    Prefs::use(nullptr);
    Trace::close();
    if (currentApp == this) currentApp = nullptr;
}

Application* Application::current() { return currentApp; }

void Application::quit() {
    if (currentApp && currentApp->engine_) currentApp->engine_->requestQuit();
}

bool Application::openURL(const std::string& address) {
    // Only web addresses: the platform hands the text to the system's opener, which would
    // also run file: and custom schemes.
    if (!isWebAddress(address)) {
        Log::warning("not opening '" + address + "': only http and https addresses are opened");
        return false;
    }
    // Without a running application (scenario tests) links are recorded like a headless run's.
    if (!currentApp || !currentApp->platform_) return HeadlessPlatform().openURL(address);
    return currentApp->platform_->openURL(address);
}

bool Application::isWebAddress(const std::string& address) {
    auto starts = [&](const char* p) { return address.rfind(p, 0) == 0; };
    if (!starts("https://") && !starts("http://")) return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == '"' || c == '\\' || c >= 0x7f) return false;
    return address.size() > 8;
}

bool Application::internetReachable() {
    if (reachableOverride) return *reachableOverride;
    static long long checkedFrame = -1;
    static bool reachable = false;
    Engine* engine = Engine::tryCurrent();
    const long long frame = engine ? engine->clock().frameCount() : -2;
    if (frame != checkedFrame || frame == -2) {
        reachable = nonLoopbackInterfaceUp();
        checkedFrame = frame;
    }
    return reachable;
}

void Application::overrideInternetReachable(std::optional<bool> reachable) { reachableOverride = reachable; }

bool Application::hasWindow() { return currentApp && currentApp->platform_ && currentApp->platform_->hasWindow(); }

bool Application::loadStartScene() {
    SceneManager& scenes = engine_->scenes();
    if (scenes.sceneCountInBuild() == 0) {
        error_ = "the build has no scenes";
        return false;
    }
    if (options_.scene.empty()) return scenes.loadScene(0);
    const std::string& s = options_.scene;
    const bool numeric = !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    const bool ok = numeric ? scenes.loadScene(std::stoi(s)) : scenes.loadScene(s);
    if (!ok) error_ = "unknown scene '" + s + "'";
    return ok;
}

void Application::frameLoop() {
    const bool headless = !platform_->hasWindow();
    long long limit = -1;
    if (options_.frames)
        limit = *options_.frames;
    else if (headless && !(script_ && script_->hasQuit()))
        limit = kDefaultHeadlessFrames;
    const double fixedDt = options_.dt ? *options_.dt : (headless ? 1.0 / 60.0 : 0.0);

    double last = platform_->seconds();
    for (long long n = 0; limit < 0 || n < limit; ++n) {
        if (!platform_->pumpEvents(*engine_)) break;
        double dt = fixedDt;
        if (dt <= 0) {
            const double now = platform_->seconds();
            dt = std::min(std::max(now - last, 0.0), 0.25);
            last = now;
        }
        const double started = wallSeconds();
        engine_->frame(dt);
        platform_->present();
        if (options_.traceFrames) Trace::write({{"type", "frame"}, {"ms", (wallSeconds() - started) * 1000.0}});
        if (engine_->quitRequested()) break;
    }
}

int Application::run() {
    if (!error_.empty()) {
        std::fprintf(stderr, "bruskman: %s\n", error_.c_str());
        return 2;
    }
    if (!loadStartScene()) {
        std::fprintf(stderr, "bruskman: %s\n", error_.c_str());
        return 2;
    }
    frameLoop();
    engine_->notifyQuit();
    writeSnapshot(script_ ? script_->snapshotNames() : std::vector<std::string>{});
    return 0;
}

}  // namespace bm
