#pragma once
// The game's front to the analytics SDK. Each scene that sends events has its own; the last
// one to awake is `instance`. At start it has the SDK check its dependencies (and switches
// collection on when they are all there) and runs an internet probe.
//
// Every logging operation turns its pieces into one event name without parameters. While the
// device reports no internet the event is dropped, silently and for good. An error of the SDK
// is logged ("Analytics: Error in Analytics: ...") and play goes on.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ads/AdsSettings.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "kits/sdk/HttpGet.h"
#include "kits/sdk/MainThreadQueue.h"

class FirebaseHandler : public bm::Behaviour {
public:
    static FirebaseHandler* instance;

    // Result of the internet probe: the probe address answered 200.
    bool NetworkService = false;
    // --- scene settings (from AdsSettings when created) ---
    std::string probeAddress;
    double probeTimeout = 5.0;

    FirebaseHandler();
    void applySettings(const AdsSettings& settings);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void buttonlog_event_simple(const std::string& btn);
    void logGPStarted(const std::string& GameMode, int levNo);
    void SelectedMode(const std::string& GameMode, int modevalue);
    void logLevelCompleted(const std::string& GameMode, int Mode, int levelNo);
    void logLevelFailed(const std::string& GameMode, int Mode, int levelNo);
    void logLevelPause(const std::string& GameMode, int Mode, int levelNo);
    void logLevelRestart(const std::string& GameMode, int Mode, int levelNo);
    void logLevelNext(const std::string& GameMode, int Mode, int levelNo);
    void logLevelHome(const std::string& GameMode, int Mode, int levelNo);
    void SelectedLevel(const std::string& GameMode, int level);
    void Buttonlog_event_(const std::string& mode, const std::string& level, const std::string& btn);

    // Blocks until the internet probe has its answer or the time is up (tests, shutdown); true
    // when it answered. NetworkService follows on the next frame, when the check polls it.
    bool waitForProbe(double timeoutSeconds) const { return probe_.wait(timeoutSeconds); }

private:
    void logLevel(const std::string& GameMode, int Mode, int levelNo);
    void send(const std::string& name);
    void onDependencies(bm::analytics::DependencyStatus status);
    bm::Sequence CheckInternetConnection();

    std::shared_ptr<bm::sdk::MainThreadQueue> inbox_;
    bm::sdk::HttpGet probe_;
};
