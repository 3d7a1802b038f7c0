#include "engine/app/Application.h"

#include "engine/core/WallClock.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/AppIdentity.h"
#include "engine/app/ControlList.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/GlWindow.h"
#include "engine/app/HeadlessPlatform.h"
#include "engine/app/InputRecording.h"
#include "engine/app/Monkey.h"
#include "engine/app/Network.h"
#include "engine/app/Replay.h"
#include "engine/app/Script.h"
#include "engine/app/SdlPlatform.h"
#include "engine/app/Snapshot.h"
#include "engine/app/StateHash.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

namespace bm {
namespace {

Application* currentApp = nullptr;
std::optional<bool> reachableOverride;
// What internetReachable() found, and in which frame: asked once a frame at most.
long long reachableCheckedFrame = -1;
bool reachableFound = false;
const bool reachableReset = resetAtEngineStart([] { reachableCheckedFrame = -1; });
// A headless run with neither --frames nor a quit in its script stops after this many frames.
constexpr long long kDefaultHeadlessFrames = 600;
constexpr long long kDefaultMonkeyFrames = 5000;

// A build position written in decimal, or -1 when the text is not one of the build's.
int buildPosition(const std::string& text, int count) {
    int index = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (ec != std::errc() || end != text.data() + text.size() || index < 0 || index >= count) return -1;
    return index;
}

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The process's CPU time, every thread's: with a software rasteriser its threads' work counts
// too, and on a busy machine it wanders far less than the wall clock does.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {
    currentApp = this;
    reachableOverride = options_.online;
    if (!options_.tracePath.empty() && !Trace::open(options_.tracePath, &error_)) return;

    if (!options_.replayPath.empty()) {
        if (!setUpReplay()) return;
    } else {
        // Listing a scene's controls runs a frame of it: on a store of its own, so looking
        // changes no saved progress.
        if (options_.listControls || (options_.throwawayPrefs && options_.prefsPath.empty()))
            Prefs::use(std::make_shared<MemoryPrefStore>());
        else
            Prefs::use(std::make_shared<SqlitePrefStore>(options_.prefsPath.empty() ? defaultPrefsPath()
                                                                                    : options_.prefsPath));
        Settings::load(options_.settingsPath.empty() ? userDataFolder() + "/settings.json"
                                                     : options_.settingsPath);
        for (const auto& [key, value] : options_.settingOverrides) Settings::set(key, value);
    }
    if (options_.monkeySeed && !options_.frames) options_.frames = kDefaultMonkeyFrames;
    Random::initState(options_.seed);
    engine_ = std::make_unique<Engine>();
    // The platform comes first: whether there is GL decides which renderer is installed.
    platform_ = makePlatform();
    if (!platform_) return;
    if (!platform_->hasWindow()) {
        // Headless runs are replayed and compared frame by frame: their calendar is a fixed day
        // moved on by the run's own clock, so what counts days (the daily reward) plays the same
        // every time.
        Engine* engine = engine_.get();
        WallClock::setSource(
            [engine] { return kHeadlessCalendarStart + engine->clock().realtimeSinceStartup(); });
        pinnedCalendar_ = true;
    }
    installEngineSystems(*engine_, {.headless = options_.headless, .window = platform_->glWindow()});
    if (RenderSystem* r = engine_->system<RenderSystem>()) {
        r->setTraceFrames(options_.traceFrames);
        r->setDrawEveryFrame(platform_->hasWindow());
        if (!options_.screenshotPath.empty() && options_.screenshotFrame)
            r->captureAtFrame(*options_.screenshotFrame, options_.screenshotPath);
    }

    if (!options_.replayPath.empty()) {
        engine_->addSystem<InputPlayer>(std::move(replayInput_));
        replay_ = &engine_->addSystem<ReplayCheck>(std::move(replayHashes_));
    }
    if (!options_.scriptPath.empty()) {
        std::error_code ec;
        std::ifstream in(options_.scriptPath);
        if (!in || std::filesystem::is_directory(options_.scriptPath, ec)) {
            error_ = "cannot read the script " + options_.scriptPath;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        ScriptParse parsed = parseScript(text.str());
        // The input kit has declared the names the game reads by now.
        if (parsed.error.empty())
            parsed.error = checkControlNames(parsed.actions, engine_->input().controlNames());
        if (!parsed.error.empty()) {
            error_ = options_.scriptPath + ": " + parsed.error;
            return;
        }
        script_ = &engine_->addSystem<ScriptPlayer>(std::move(parsed.actions));
    }
    if (options_.monkeySeed) {
        const std::string record = !options_.recordPath.empty()
                                       ? options_.recordPath
                                       : "monkey-" + std::to_string(*options_.monkeySeed) + ".script";
        monkey_ = &engine_->addSystem<Monkey>(*options_.monkeySeed, record);
    }
    if (options_.hashEvery > 0) {
        const double fixed = options_.dt ? *options_.dt : (platform_->hasWindow() ? 0.0 : 1.0 / 60.0);
        Trace::write(runRecord(options_, fixed));
        engine_->addSystem<InputRecorder>(engine_->input(), fixed <= 0);
        engine_->addSystem<StateHashWriter>(options_.hashEvery);
    }
}

bool Application::setUpReplay() {
    RecordedRun recorded = readRecordedRun(options_.replayPath);
    if (!recorded.error.empty()) {
        error_ = recorded.error;
        return false;
    }
    const nlohmann::json& run = recorded.run;
    // The run starts from the saved values and settings the recorded one started from, on a
    // store of its own: a replay changes nobody's saved progress.
    auto store = std::make_shared<MemoryPrefStore>();
    for (PrefEntry& e : recordedPrefs(run)) store->put(std::move(e));
    Prefs::use(store);
    Settings::clear();
    Settings::restoreOverrides(run.value("settings", std::string("{}")));
    options_.scene = run.value("scene", std::string());
    options_.seed = run.value("seed", 0ULL);
    const double dt = run.value("dt", 1.0 / 60.0);
    if (dt > 0) options_.dt = dt;
    if (run.contains("online") && run["online"].is_boolean()) options_.online = run["online"].get<bool>();
    reachableOverride = options_.online.value_or(false);
    options_.frames = recorded.lastFrame + 1;
    replayFrameTimes_ = std::move(recorded.frameTimes);
    // Added once the engine exists (below, with the other systems).
    replayInput_ = std::move(recorded.input);
    replayHashes_ = std::move(recorded.hashes);
    return true;
}

std::unique_ptr<Platform> Application::makePlatform() {
    GlWindowDef def;
    def.title = appIdentity().title;
    if (!options_.headless) {
        std::string why;
        if (auto window = SdlPlatform::open(def, &why)) return window;
        std::fprintf(stderr, "%s: no display to open a window on (%s); running headless\n",
                     appIdentity().name.c_str(), why.c_str());
        options_.headless = true;
    }
    if (options_.screenshotPath.empty() && options_.shotsDir.empty())
        return std::make_unique<HeadlessPlatform>();
    // Pictures without a display: an invisible EGL surface drawn by the software renderer.
    def.offscreen = true;
    std::string why;
    auto surface = GlWindow::open(def, &why);
    if (!surface) {
        // A screenshot asked for is a failure; the demo's pictures are a bonus.
        if (!options_.screenshotPath.empty()) {
            error_ = "cannot draw the screenshot without a display: " + why;
            return nullptr;
        }
        std::fprintf(stderr, "%s: no GL for pictures (%s); the demo runs without them\n",
                     appIdentity().name.c_str(), why.c_str());
        return std::make_unique<HeadlessPlatform>();
    }
    return std::make_unique<HeadlessPlatform>(std::move(surface));
}

Application::~Application() {
    if (pinnedCalendar_) WallClock::setSource(nullptr);
    engine_.reset();
    Prefs::use(nullptr);
    Trace::close();
    if (currentApp == this) currentApp = nullptr;
}

Application* Application::current() {
    return currentApp;
}

void Application::quit() {
    if (currentApp && currentApp->engine_) currentApp->engine_->requestQuit();
}

bool Application::openURL(const std::string& address) {
    // Only web addresses: the platform hands the text to the system's opener, which would
    // also run file: and custom schemes.
    if (!isWebAddress(address)) {
        Log::warning("not opening '" + address + "': only web, store and mail links are opened");
        return false;
    }
    // Every opened link is recorded once here, whatever the platform does with it; without a
    // running application (scenario tests) the record is all there is.
    Log::info("open " + address);
    Trace::write({{"type", "openURL"}, {"address", address}});
    if (!currentApp || !currentApp->platform_) return true;
    return currentApp->platform_->openURL(address);
}

void Application::vibrate(float strength, float seconds) {
    Trace::write({{"type", "vibrate"}, {"strength", strength}, {"seconds", seconds}});
    if (currentApp && currentApp->platform_) currentApp->platform_->vibrate(strength, seconds);
}

bool Application::isWebAddress(const std::string& address) {
    // Web pages, store pages (market: on phones) and mail; no spaces, quotes or control
    // characters that a desktop opener could split into arguments.
    std::string scheme = address.substr(0, address.find(':') + 1);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "https:" && scheme != "http:" && scheme != "market:" && scheme != "mailto:") return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == '"' || c == '\\' || c >= 0x7f) return false;
    return address.size() > scheme.size();
}

bool Application::internetReachable() {
    if (reachableOverride) return *reachableOverride;
    Engine* engine = Engine::tryCurrent();
    const long long frame = engine ? engine->clock().frameCount() : -2;
    if (frame != reachableCheckedFrame || frame == -2) {
        reachableFound = nonLoopbackInterfaceUp();
        reachableCheckedFrame = frame;
    }
    return reachableFound;
}

void Application::overrideInternetReachable(std::optional<bool> reachable) {
    reachableOverride = reachable;
}

bool Application::developmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Application::onDevice() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

int Application::qualityLevel() {
    return QualitySettings::level();
}
void Application::setQualityLevel(int level) {
    QualitySettings::setLevel(level);
}
int Application::qualityLevelCount() {
    return QualitySettings::levelCount();
}

static Vec2 currentScreenSize() {
    if (RenderSystem* r = RenderSystem::find()) return r->screenSize();
    if (Engine* e = Engine::tryCurrent()) return e->input().screenSize();
    return {1280.f, 720.f};
}

int Application::screenWidth() {
    return static_cast<int>(currentScreenSize().x);
}
int Application::screenHeight() {
    return static_cast<int>(currentScreenSize().y);
}

bool Application::hasWindow() {
    return currentApp && currentApp->platform_ && currentApp->platform_->hasWindow();
}

bool Application::loadStartScene() {
    SceneManager& scenes = engine_->scenes();
    if (scenes.sceneCountInBuild() == 0) {
        error_ = "the build has no scenes";
        return false;
    }
    if (options_.scene.empty()) return scenes.loadScene(0);
    const std::string& s = options_.scene;
    const int index =
        scenes.indexOf(s) >= 0 ? scenes.indexOf(s) : buildPosition(s, scenes.sceneCountInBuild());
    if (index < 0) {
        error_ = "unknown scene '" + s + "' (" + appIdentity().name + " --help lists the scenes)";
        return false;
    }
    return scenes.loadScene(index);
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
        double dt = frameTime(n, fixedDt);
        if (dt <= 0) {
            const double now = platform_->seconds();
            dt = std::min(std::max(now - last, 0.0), 0.25);
            last = now;
        }
        const double started = wallSeconds(), startedCpu = cpuSeconds();
        engine_->frame(dt);
        platform_->present();
        if (options_.traceFrames)
            Trace::write({{"type", "frame"},
                          {"ms", (wallSeconds() - started) * 1000.0},
                          {"cpuMs", (cpuSeconds() - startedCpu) * 1000.0}});
        if (engine_->quitRequested()) break;
    }
}

double Application::frameTime(long long n, double fixed) const {
    auto it = replayFrameTimes_.find(n);
    return it != replayFrameTimes_.end() ? it->second : fixed;
}

int Application::run() {
    if (!error_.empty()) {
        std::fprintf(stderr, "%s: %s\n", appIdentity().name.c_str(), error_.c_str());
        return 2;
    }
    if (!loadStartScene()) {
        std::fprintf(stderr, "%s: %s\n", appIdentity().name.c_str(), error_.c_str());
        return 2;
    }
    if (options_.listControls) {
        // One frame, so the scene has started and its UI is laid out as a player first sees it.
        engine_->frame(1.0 / 60.0);
        printControls(stdout, engine_->input().controlNames());
        return 0;
    }
    frameLoop();
    engine_->notifyQuit();
    writeSnapshot(script_ ? script_->snapshotNames() : std::vector<std::string>{});
    if (script_ && !script_->failure().empty()) {
        std::fprintf(stderr, "%s: %s: %s\n", appIdentity().name.c_str(), options_.scriptPath.c_str(),
                     script_->failure().c_str());
        return 2;
    }
    if (!finishScreenshot()) {
        std::fprintf(stderr, "%s: %s\n", appIdentity().name.c_str(), error_.c_str());
        return 1;
    }
    if (monkey_) {
        monkey_->print(stdout);
        if (!monkey_->clean()) return 1;
    }
    if (replay_) {
        replay_->print(stdout);
        if (replay_->firstDifference() >= 0 || replay_->compared() < replay_->expectedCount()) return 1;
    }
    return 0;
}

bool Application::finishScreenshot() {
    if (options_.screenshotPath.empty()) return true;
    RenderSystem* r = engine_->system<RenderSystem>();
    if (!r || !r->hasBackend()) {
        error_ = "nothing was drawn, so there is no screenshot";
        return false;
    }
    if (options_.screenshotFrame) {
        if (!r->captureDone()) {
            error_ = "frame " + std::to_string(*options_.screenshotFrame) +
                     " was never drawn (the run ended after " +
                     std::to_string(engine_->clock().frameCount()) + " frames)";
            return false;
        }
        error_ = r->captureError();
        return error_.empty();
    }
    // The last frame: draw the final state once more and keep it.
    return r->captureNow(options_.screenshotPath, &error_);
}

}  // namespace bm
