#pragma once
// The game's single gateway to the ad mediation SDK. One per process: the first one to awake
// becomes `instance` and survives scene loads; a copy in a later scene destroys itself.
//
// It initialises the SDK once, keeps an interstitial, a rewarded video and an app-open ad
// loaded, shows the banner and the medium rectangle on request, shows an app-open ad when the
// game comes back to the foreground after 30 s of quiet, and reports every paid impression to
// analytics and attribution. Until the SDK reports that it is initialised every operation
// does nothing (and is not remembered for later).
//
// The SDK notifies on its own thread; each notification is queued and taken in by update() on
// the main thread. A reward is handed to the game one frame later still: the notification
// only sets isRewarded, and the next update() runs RewardHandle.
//
// Every operation is a trace record {"type":"ad","call":NAME,"args":[...]} (with
// "ignored":true before initialisation), and every notification taken in is a record
// {"type":"ad","notification":NAME,"args":[...]}.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "game/ads/AdsSettings.h"
#include "kits/ads/AdMediation.h"
#include "kits/sdk/MainThreadQueue.h"
#include "kits/sdk/Signal.h"

class Ads_Manager : public bm::Behaviour {
public:
    static constexpr double kAppOpenQuietSeconds = 30;

    static Ads_Manager* instance;
    // UTC seconds (bm::WallClock): start of the quiet period for app-open ads.
    static double Time1ForAds;

    // --- scene settings (from AdsSettings when created) ---
    std::string SdkKey;
    std::string InterID, RewardedID, BannerID, RectBannerID, AppOpenID;
    std::vector<std::string> TestDevices;
    // Optional: every diagnostic line is also handed here (an on-screen text field).
    std::function<void(const std::string&)> _log;

    // --- state ---
    bool InitSucceded = false;
    std::function<void()> RewardHandle;  // the reward of the rewarded video now showing
    bool isRewarded = false;             // set by the reward notification, taken by update()
    bool rewardedShowing = false;        // a rewarded video is on the screen, until it is closed

    Ads_Manager();
    // Holds SDK subscriptions: one per process, never copied from a template.
    Ads_Manager(const Ads_Manager&) = delete;
    void applySettings(const AdsSettings& settings);

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    // --- for the other parts of the game ---
    void ShowBanner(bm::ads::AdViewPosition position);
    void HideBanner();
    void ShowRectBanner(bm::ads::AdViewPosition position);
    void HideRectBanner();
    void showInterstitial();
    // Shows a rewarded video when one is ready and gives `reward` once it has been watched;
    // with none ready, asks for one and drops the reward (the caller has to ask again). True
    // when a video is now showing.
    bool ShowRewardedVideo(std::function<void()> reward);
    bool IsRewardedVideoAvailable();
    void ShowAppOpen();
    // The consent screen tells the SDK the player's answer whenever it changes.
    void SetConsent(bool agreed);

    // --- quiet period for app-open ads ---
    // True (and the quiet period starts again) when more than 30 s have passed since Time1ForAds.
    bool isDealayCompleteForAds();
    void setTimeForInterAds();
    void setTime1ForAds();

    void initialize(bool agree);

private:
    // Traces the operation; true when the SDK is initialised and it may go ahead.
    bool mayRun(const char* call, nlohmann::json args);
    void diagnostic(const std::string& text);
    // Runs an SDK call; an SDK error is logged (once per call) instead of escaping.
    template <class Fn>
    bool guardedSdk(const char* call, Fn&& fn);
    // Subscribes to an SDK notification; `handler` runs on the main thread, in update().
    template <class... Args, class Handler>
    void listen(bm::sdk::Signal<Args...>& signal, const char* name, Handler handler);
    void onSdkInitialized(const bm::ads::SdkConfiguration& configuration);
    void loadAd(bm::ads::AdFormat format, const std::string& adUnit);
    void reportRevenue(const bm::ads::AdInfo& impression);

    std::shared_ptr<bm::ads::AdMediation> sdk_;
    std::shared_ptr<bm::sdk::MainThreadQueue> inbox_;
    std::vector<bm::sdk::Subscription> subscriptions_;
    bool rewardSubscribed_ = false;
    bool duplicate_ = false;
    std::set<std::string> reportedErrors_;
};
