/*
 * Builds analytics event names and hands them to the SDK, and at start runs a dependency check and
 * an internet probe. The logging methods all end in send(), which drops the event without a
 * network or an SDK. The dependency answer arrives on another thread and travels through inbox_,
 * so collection is switched on only if update() keeps draining it. The probe runs as a sequence
 * beside this and writes NetworkService, which send() does not consult.
 */
#include "game/ads/FirebaseHandler.h"

#include "engine/app/Application.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"

using bm::analytics::AnalyticsSdk;
using bm::analytics::DependencyStatus;

FirebaseHandler* FirebaseHandler::instance = nullptr;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { FirebaseHandler::instance = nullptr; });
}  // namespace

FirebaseHandler::FirebaseHandler() : inbox_(std::make_shared<bm::sdk::MainThreadQueue>()) {
    // Settings are in place from construction on, so they can still be replaced through
    // applySettings() before start() launches the probe with them.
    applySettings(AdsSettings::fromSettings());
}

void FirebaseHandler::applySettings(const AdsSettings& settings) {
    probeAddress = settings.probeAddress;
    probeTimeout = settings.probeTimeout;
}

void FirebaseHandler::awake() {
    instance = this;
}

void FirebaseHandler::onDestroy() {
    // A newer handler may have taken `instance` over already; clearing it without this test would
    // cut off the live one.
    if (instance == this) instance = nullptr;
}

void FirebaseHandler::start() {
    // The game's own diagnostic line, kept verbatim: logs and tests look for it.
    bm::Log::info("onnnn");
    if (bm::Application::internetReachable()) {
        if (auto sdk = AnalyticsSdk::current()) {
            // The callback holds its own share of the queue, so posting stays valid even if this
            // component goes first. The raw `this` is used only when update() drains the queue.
            try {
                // The answer comes on the SDK's thread: queue it for update().
                sdk->checkAndFixDependenciesAsync([inbox = inbox_, this](DependencyStatus status) {
                    inbox->post([this, status] { onDependencies(status); });
                });
            } catch (const std::exception& e) {
                bm::Log::error(std::string("Analytics: Error in Analytics: ") + e.what());
            }
        }
    }
    startSequence(CheckInternetConnection());
}

void FirebaseHandler::update() {
    inbox_->drain();
}

void FirebaseHandler::onDependencies(DependencyStatus status) {
    // Any status but Available leaves collection as it was; nothing asks again later.
    if (status != DependencyStatus::Available) {
        bm::Log::error(std::string("Analytics: could not resolve all dependencies: ") +
                       bm::analytics::statusName(status));
        return;
    }
    if (auto sdk = AnalyticsSdk::current()) {
        try {
            sdk->setAnalyticsCollectionEnabled(true);
        } catch (const std::exception& e) {
            bm::Log::error(std::string("Analytics: Error in Analytics: ") + e.what());
        }
    }
}

bm::Sequence FirebaseHandler::CheckInternetConnection() {
    // Without a network there is nothing to ask (and --offline promises no traffic).
    if (!bm::Application::internetReachable() || probeAddress.empty()) {
        // An empty address turns the probe off and counts as no service.
        NetworkService = false;
        co_return;
    }
    probe_ = bm::sdk::HttpGet::start(probeAddress, probeTimeout);
    // Polled once per frame rather than blocking; until it is done NetworkService keeps its
    // earlier value.
    co_await bm::waitUntil([this] { return probe_.done(); });
    const bm::sdk::HttpResult answer = probe_.result();
    // Only an exact 200 counts, so a 204 or a 404 gives false although a server answered. Status 0
    // carries an error text instead of an answer.
    NetworkService = answer.status == 200;
    if (answer.status == 0) bm::Log::info("Analytics: internet probe: " + answer.error);
}

// --- events ---

void FirebaseHandler::send(const std::string& name) {
    // Tested for each event, so logging resumes by itself once the network is back.
    if (!bm::Application::internetReachable()) return;
    auto sdk = AnalyticsSdk::current();
    if (!sdk) return;
    try {
        sdk->logEvent(name);
        // Reached only when logEvent() did not throw, so this line in the log means the SDK took
        // the call.
        bm::Log::info("Analytics:" + name);
    } catch (const std::exception& e) {
        bm::Log::error(std::string("Analytics: Error in Analytics: ") + e.what());
    }
}

void FirebaseHandler::buttonlog_event_simple(const std::string& btn) {
    send(btn);
}

void FirebaseHandler::logGPStarted(const std::string& GameMode, int levNo) {
    // Mode "Arena" and level 3 give "Arena_Level_3".
    send(GameMode + "_Level_" + std::to_string(levNo));
}

void FirebaseHandler::SelectedMode(const std::string& GameMode, int modevalue) {
    send("Mode_Selected_" + GameMode + "_" + std::to_string(modevalue));
}

void FirebaseHandler::logLevel(const std::string& GameMode, int Mode, int levelNo) {
    // Mode name "Arena", mode 2 and level 5 give "Arena_M_2_Level_5".
    send(GameMode + "_M_" + std::to_string(Mode) + "_Level_" + std::to_string(levelNo));
}

void FirebaseHandler::logLevelCompleted(const std::string& GameMode, int Mode, int levelNo) {
    logLevel(GameMode, Mode, levelNo);
}
void FirebaseHandler::logLevelFailed(const std::string& GameMode, int Mode, int levelNo) {
    logLevel(GameMode, Mode, levelNo);
}
void FirebaseHandler::logLevelPause(const std::string& GameMode, int Mode, int levelNo) {
    logLevel(GameMode, Mode, levelNo);
}
void FirebaseHandler::logLevelRestart(const std::string& GameMode, int Mode, int levelNo) {
    logLevel(GameMode, Mode, levelNo);
}
void FirebaseHandler::logLevelNext(const std::string& GameMode, int Mode, int levelNo) {
    logLevel(GameMode, Mode, levelNo);
}
void FirebaseHandler::logLevelHome(const std::string& GameMode, int Mode, int levelNo) {
    logLevel(GameMode, Mode, levelNo);
}

void FirebaseHandler::SelectedLevel(const std::string& GameMode, int level) {
    // The mode name is joined directly: "Arena" and 4 give "Arenalevel_Selected_4".
    send(GameMode + "level_Selected_" + std::to_string(level));
}

void FirebaseHandler::Buttonlog_event_(const std::string& mode, const std::string& level,
                                       const std::string& btn) {
    // The button comes first: "Arena", "3" and "Pause" give "Pause_Mode_Arena_Level_3".
    send(btn + "_Mode_" + mode + "_Level_" + level);
}
