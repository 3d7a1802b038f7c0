#pragma once
// A headless engine with the game's offline SDKs installed (their settings loaded from a
// file in a private folder, where their records go too), a settable UTC clock and network, an in-memory
// preference store, and the log and trace records of the ads subsystem collected. Frames run at a fixed 1/60
// s; the SDK clock moves with them.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "kits/offline/OfflineSdks.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm::test {

inline constexpr double kDt = 1.0 / 60.0;

// SDK behaviour the ads tests start from: quick, always filled.
inline nlohmann::json quickSdkSettings() {
    return {{"adSdk",
             {{"initDelay", 1.0},
              {"loadLatency", 2.0},
              {"interstitialCloseDelay", 1.0},
              {"appOpenCloseDelay", 0.0},
              {"rewardedLength", 3.0},
              {"revenue", {{"interstitial", 0.004}, {"rewarded", 0.009}}}}},
            {"analyticsSdk", {{"dependencyCheckDelay", 0.1}}},
            {"analytics", {{"probeAddress", ""}}}};  // no traffic from a test
}

class AdsTestRig : public testing::Test {
protected:
    TempFolder folder;
    std::atomic<bool> online{true};
    double utc = 1'700'000'000.0;
    std::vector<std::string> logged;      // every log line
    std::vector<nlohmann::json> records;  // ad, analytics and attribution trace records
    std::vector<std::thread::id> recordThreads;
    Engine engine;
    std::unique_ptr<OfflineSdks> sdks;

    AdsTestRig() {
        installEngineSystems(engine);
        engine.input().setScreenSize({1280, 720});
        Prefs::use(std::make_shared<MemoryPrefStore>());
        WallClock::setSource([this] { return utc; });
        Application::overrideInternetReachable(true);
        Log::setEcho(false);
        logListener_ =
            Log::addListener([this](LogLevel, const std::string& text) { logged.push_back(text); });
        traceListener_ = Trace::addListener([this](const nlohmann::json& r) {
            const std::string type = r.value("type", "");
            if (type != "ad" && type != "analytics" && type != "attribution") return;
            records.push_back(r);
            recordThreads.push_back(std::this_thread::get_id());
        });
    }
    ~AdsTestRig() override {
        engine.scenes().unloadAll();
        sdks.reset();
        Trace::removeListener(traceListener_);
        Log::removeListener(logListener_);
        Log::setEcho(true);
        Application::overrideInternetReachable(std::nullopt);
        Settings::clear();
        WallClock::setSource({});
        Prefs::use(nullptr);
    }

    // Installs the SDKs with these settings (call once, before loading a scene).
    void installSdks(const nlohmann::json& settings = quickSdkSettings()) {
        writeFile(folder.file("settings.json"), settings.dump());
        Settings::load(folder.file("settings.json"));
        sdks = std::make_unique<OfflineSdks>(
            engine, OfflineSdkOptions{folder.path().string(), [this] { return online.load(); }});
    }
    void setOnline(bool on) {
        online = on;
        Application::overrideInternetReachable(on);
    }
    // Adds a scene to the build and makes it live at once.
    void loadScene(std::function<void(Scene&)> builder) {
        const int index = engine.scenes().addToBuild(
            "Scene" + std::to_string(engine.scenes().sceneCountInBuild()), std::move(builder));
        engine.scenes().loadScene(index);
    }
    void frames(int n) { engine.run(n, kDt); }
    void seconds(double s) { frames(static_cast<int>(std::lround(s / kDt))); }

    size_t count(const std::string& line) const { return std::count(logged.begin(), logged.end(), line); }
    bool loggedContaining(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<nlohmann::json> recordsOf(const std::string& type, const std::string& field = "",
                                          const std::string& value = "") const {
        std::vector<nlohmann::json> out;
        for (const auto& r : records)
            if (r["type"] == type && (field.empty() || r.value(field, "") == value)) out.push_back(r);
        return out;
    }
    // The JSON-lines file of the offline analytics and attribution SDKs, keys in file order.
    std::vector<nlohmann::ordered_json> fileRecords() const {
        std::vector<nlohmann::ordered_json> out;
        std::istringstream in(readFile(sdks->recordsPath()));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

private:
    int logListener_ = 0;
    int traceListener_ = 0;
};

}  // namespace bm::test
