/*
 * Runs the game's ads through the mediation SDK. awake() keeps a single manager across scenes and
 * starts the SDK; its notifications are queued in inbox_ and handled in update(), on the game's
 * side. The show and hide calls do nothing until the notification of a successful start sets
 * InitSucceded, which also loads the first full-screen ads and subscribes to the later events. A
 * timestamp shared by interstitials and app-open ads keeps the latter from coming too soon, and
 * paid impressions are passed on to analytics and attribution.
 */
#include "game/ads/Ads_Manager.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "game/core/SavedKeys.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "kits/attribution/AttributionSdk.h"

using bm::ads::AdFormat;
using bm::ads::AdInfo;

Ads_Manager* Ads_Manager::instance = nullptr;
// UTC seconds at which the current quiet period began. It is stamped by start(), by
// showInterstitial() and by an app-open check that passes.
double Ads_Manager::Time1ForAds = 0;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] {
    // A pointer left from an earlier run would make the next manager take itself for a duplicate
    // in awake() and destroy itself.
    Ads_Manager::instance = nullptr;
    Ads_Manager::Time1ForAds = 0;
});
}  // namespace

namespace {

constexpr const char* kCurrency = "USD";

// listen() picks one of these overloads for each notification argument. They have to be declared
// before it, because argument-dependent lookup would not find them in this unnamed namespace; a
// new argument type needs its own overload.
nlohmann::json toJson(const std::string& s) {
    return s;
}
nlohmann::json toJson(const bm::ads::SdkConfiguration& c) {
    return c.isSuccessfullyInitialized ? "success" : c.error;
}
nlohmann::json toJson(const bm::ads::Reward& r) {
    return {{"label", r.label}, {"amount", r.amount}};
}
nlohmann::json toJson(const AdInfo& i) {
    return {{"unit", i.adUnitIdentifier},
            {"format", i.adFormat},
            {"network", i.networkName},
            {"revenue", i.revenue}};
}

}  // namespace

// --- helpers (first: the operations below use them) ---

bool Ads_Manager::mayRun(const char* call, nlohmann::json args) {
    // Refused calls are traced too: HideBanner before the SDK has started is recorded with
    // "ignored" set, and the caller gets false.
    if (bm::Trace::active()) {
        nlohmann::json record = {{"type", "ad"}, {"call", call}, {"args", std::move(args)}};
        if (!InitSucceded) record["ignored"] = true;
        bm::Trace::write(std::move(record));
    }
    // This also stands in for a null check: InitSucceded is set by a notification from sdk_, so
    // callers that pass here use sdk_ directly.
    return InitSucceded;
}

void Ads_Manager::diagnostic(const std::string& text) {
    bm::Log::info(text);
    if (_log) _log(text);
}

template <class Fn>
bool Ads_Manager::guardedSdk(const char* call, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        // insert() reports true just the first time a call name is added, so an SDK that fails on
        // every call logs one error per name instead of flooding the log. The return value still
        // tells of each failure.
        if (reportedErrors_.insert(call).second)
            bm::Log::error(std::string("Ads: the SDK failed in ") + call + ": " + e.what() +
                           "; the game goes on");
        return false;
    }
}

template <class... Args, class Handler>
void Ads_Manager::listen(bm::sdk::Signal<Args...>& signal, const char* name, Handler handler) {
    // The SDK thread only queues: the handler and the trace record run in update().
    subscriptions_.push_back(signal.subscribe([inbox = inbox_, name, handler](const Args&... args) {
        // The subscription holds its own shared reference to the queue, so posting does not depend
        // on the manager's lifetime. The arguments are copied into the queued function because the
        // SDK's references need not outlive the notification.
        inbox->post([name, handler, args...] {
            if (bm::Trace::active())
                bm::Trace::write({{"type", "ad"},
                                  {"notification", name},
                                  {"args", nlohmann::json::array({toJson(args)...})}});
            handler(args...);
        });
    }));
}

Ads_Manager::Ads_Manager() : inbox_(std::make_shared<bm::sdk::MainThreadQueue>()) {
    applySettings(AdsSettings::fromSettings());
}

// The ad unit names are read again at each SDK call, but SdkKey and TestDevices are handed over
// once in initialize(), so a later change to those two does not reach the SDK.
void Ads_Manager::applySettings(const AdsSettings& settings) {
    SdkKey = settings.SdkKey;
    InterID = settings.InterID;
    RewardedID = settings.RewardedID;
    BannerID = settings.BannerID;
    RectBannerID = settings.RectBannerID;
    AppOpenID = settings.AppOpenID;
    TestDevices = settings.TestDevices;
}

// --- lifecycle ---

void Ads_Manager::awake() {
    // The design's "log off on devices": a phone's release build stops echoing to the console,
    // but the trace (what a bug report carries) still gets every line.
    if (!bm::Application::consoleLogWanted()) bm::Log::setEcho(false);
    if (instance && instance != this) {
        // start(), update() and onApplicationPause() test this flag, so a duplicate that still
        // receives callbacks neither restarts the quiet period nor shows ads.
        duplicate_ = true;
        bm::destroy(gameObject());
        return;
    }
    instance = this;
    bm::dontDestroyOnLoad(gameObject());
    initialize(false);
}

void Ads_Manager::start() {
    // The quiet period starts with the game, so leaving and returning shortly after launch brings
    // no app-open ad.
    if (!duplicate_) setTime1ForAds();
}

void Ads_Manager::update() {
    if (duplicate_) return;
    // The flag is looked at before this frame's notifications are taken in, so a reward
    // reaches the game on the frame after its notification arrived, never inside it.
    if (isRewarded) {
        // Lowered before the handler runs, so one raised flag gives one call.
        isRewarded = false;
        if (RewardHandle) RewardHandle();
    }
    inbox_->drain();
}

void Ads_Manager::onApplicationPause(bool paused) {
    if (duplicate_ || paused) return;
    // The check restarts the quiet period when it passes, so a second return soon afterwards shows
    // nothing, even if no ad was ready the first time.
    if (isDealayCompleteForAds()) ShowAppOpen();
}

void Ads_Manager::onDestroy() {
    // Ending the subscriptions stops further notifications from being queued for handlers that
    // hold this manager.
    subscriptions_.clear();
    // A duplicate being destroyed must leave the pointer to the real manager in place.
    if (instance == this) instance = nullptr;
}

// --- initialisation ---

void Ads_Manager::initialize(bool /*agree*/) {
    // A second pass would subscribe to the SDK again and have each start notification handled
    // twice.
    if (sdk_) return;
    sdk_ = bm::ads::AdMediation::current();
    if (!sdk_) {
        bm::Log::warning("Ads: no ad SDK is installed; the game runs without ads");
        return;
    }
    // The SDK is told what the player answered on the consent screen, not a blanket yes.
    const bool consent = SavedKeys::ConsentAd.get() == 1;
    // Consent goes in before initializeSdk(), so the SDK already has the player's answer when it
    // starts.
    guardedSdk("setHasUserConsent", [&] { sdk_->setHasUserConsent(consent); });
    diagnostic("InitCalled");
    // Subscribed before the SDK is started, so a notification sent from within initializeSdk() is
    // not missed.
    listen(sdk_->sdkInitialized, "SdkInitialized",
           [this](const bm::ads::SdkConfiguration& c) { onSdkInitialized(c); });
    guardedSdk("initializeSdk", [&] {
        sdk_->setSdkKey(SdkKey);
        sdk_->setTestDeviceAdvertisingIdentifiers(TestDevices);
        sdk_->initializeSdk();
    });
}

void Ads_Manager::onSdkInitialized(const bm::ads::SdkConfiguration& configuration) {
    // A repeated success notification must not get past here: the listeners below would be added
    // again and each impression's revenue reported twice.
    if (InitSucceded) return;
    if (!configuration.isSuccessfullyInitialized) {
        bm::Log::warning("Ads: the ad SDK did not initialise (" + configuration.error +
                         "); the game runs without ads");
        return;
    }
    InitSucceded = true;
    diagnostic("InitSuccess");
    loadAd(AdFormat::Interstitial, InterID);
    loadAd(AdFormat::Rewarded, RewardedID);
    loadAd(AdFormat::AppOpen, AppOpenID);
    // An ad is used up once shown, so closing it requests the next one for the same unit.
    listen(sdk_->interstitialHidden, "InterstitialHidden",
           [this](const std::string&, const AdInfo&) { loadAd(AdFormat::Interstitial, InterID); });
    listen(sdk_->rewardedHidden, "RewardedHidden", [this](const std::string&, const AdInfo&) {
        rewardedShowing = false;
        loadAd(AdFormat::Rewarded, RewardedID);
    });
    // The revenue signal is separate for each format, so each needs its own subscription; all five
    // lead to the same report.
    for (AdFormat format :
         {AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::AppOpen})
        listen(sdk_->revenuePaid(format), "RevenuePaid",
               [this](const std::string&, const AdInfo& impression) { reportRevenue(impression); });
}

void Ads_Manager::SetConsent(bool agreed) {
    if (bm::Trace::active())
        bm::Trace::write({{"type", "ad"}, {"call", "SetConsent"}, {"args", nlohmann::json::array({agreed})}});
    // Not held back by InitSucceded, so an answer given while the SDK is still starting reaches
    // it. The answer is not saved here; initialize() reads ConsentAd on the next launch.
    if (sdk_) guardedSdk("setHasUserConsent", [&] { sdk_->setHasUserConsent(agreed); });
}

// --- ad views ---

void Ads_Manager::ShowBanner(bm::ads::AdViewPosition position) {
    if (!mayRun("ShowBanner", nlohmann::json::array({bm::ads::positionName(position)}))) return;
    // One guard covers the whole sequence: if creating the banner throws, the steps after it are
    // skipped.
    guardedSdk("ShowBanner", [&] {
        sdk_->createBanner(BannerID, position);
        sdk_->setBannerExtraParameter(BannerID, "adaptive_banner", "true");
        sdk_->showBanner(BannerID);
        sdk_->setBannerWidth(BannerID, 300);
    });
}

void Ads_Manager::HideBanner() {
    if (mayRun("HideBanner", nlohmann::json::array()))
        guardedSdk("HideBanner", [&] { sdk_->hideBanner(BannerID); });
}

void Ads_Manager::ShowRectBanner(bm::ads::AdViewPosition position) {
    if (!mayRun("ShowRectBanner", nlohmann::json::array({bm::ads::positionName(position)}))) return;
    guardedSdk("ShowRectBanner", [&] {
        sdk_->createMRec(RectBannerID, position);
        sdk_->showMRec(RectBannerID);
    });
}

void Ads_Manager::HideRectBanner() {
    if (mayRun("HideRectBanner", nlohmann::json::array()))
        guardedSdk("HideRectBanner", [&] { sdk_->hideMRec(RectBannerID); });
}

// --- full-screen ads ---

void Ads_Manager::loadAd(AdFormat format, const std::string& adUnit) {
    guardedSdk("loadAd", [&] { sdk_->loadAd(format, adUnit); });
}

void Ads_Manager::showInterstitial() {
    if (!mayRun("showInterstitial", nlohmann::json::array())) return;
    diagnostic("AD Inter Called");
    // Stays false when the query itself throws, so a failed query is treated like an ad that is
    // not ready and leads to a new load.
    bool ready = false;
    guardedSdk("showInterstitial", [&] { ready = sdk_->isAdReady(AdFormat::Interstitial, InterID); });
    if (!ready) {
        loadAd(AdFormat::Interstitial, InterID);
        return;
    }
    guardedSdk("showInterstitial", [&] { sdk_->showAd(AdFormat::Interstitial, InterID); });
    // Restarts the quiet period, so returning to the game from the interstitial does not bring up
    // an app-open ad straight after it.
    setTimeForInterAds();
}

// True means that the SDK accepted the request to show the video, not that the reward was earned;
// the reward runs later from update(). On false before the show request, the passed callback is
// dropped.
bool Ads_Manager::ShowRewardedVideo(std::function<void()> reward) {
    if (!mayRun("ShowRewardedVideo", nlohmann::json::array())) return false;
    diagnostic("AD Rewarded Called");
    if (!rewardSubscribed_) {
        // One subscription serves every video: all the notification does is raise the flag.
        rewardSubscribed_ = true;
        listen(sdk_->rewardReceived, "RewardReceived",
               [this](const std::string&, const bm::ads::Reward&, const AdInfo&) { isRewarded = true; });
    }
    bool ready = false;
    guardedSdk("ShowRewardedVideo", [&] { ready = sdk_->isAdReady(AdFormat::Rewarded, RewardedID); });
    if (!ready) {
        loadAd(AdFormat::Rewarded, RewardedID);
        return false;
    }
    // Stored before showAd(), so the callback is in place however early the reward notification
    // comes.
    RewardHandle = std::move(reward);
    // Remains true until the RewardedHidden notification lowers it; a throwing showAd() leaves it
    // false.
    rewardedShowing = guardedSdk("ShowRewardedVideo", [&] { sdk_->showAd(AdFormat::Rewarded, RewardedID); });
    return rewardedShowing;
}

bool Ads_Manager::IsRewardedVideoAvailable() {
    bool ready = false;
    // Asks InitSucceded directly instead of mayRun(), so frequent polling adds no records to the
    // trace.
    if (InitSucceded)
        guardedSdk("IsRewardedVideoAvailable",
                   [&] { ready = sdk_->isAdReady(AdFormat::Rewarded, RewardedID); });
    return ready;
}

void Ads_Manager::ShowAppOpen() {
    if (!mayRun("ShowAppOpen", nlohmann::json::array())) return;
    diagnostic("AD OPEN Called");
    guardedSdk("ShowAppOpen", [&] {
        if (sdk_->isAdReady(AdFormat::AppOpen, AppOpenID)) sdk_->showAd(AdFormat::AppOpen, AppOpenID);
    });
    // App-open ads have no hidden listener here, so the next load is requested at once, whether or
    // not an ad was shown.
    loadAd(AdFormat::AppOpen, AppOpenID);
}

// --- quiet period ---

bool Ads_Manager::isDealayCompleteForAds() {
    // The limit itself still counts as quiet: with a stamp of 1000 and a limit of Q seconds, a
    // check at 1000 + Q fails and one at 1001 + Q passes. A clock set back gives a negative
    // difference and also stays quiet.
    if (bm::WallClock::utcSeconds() - Time1ForAds <= kAppOpenQuietSeconds) return false;
    setTime1ForAds();
    return true;
}

void Ads_Manager::setTimeForInterAds() {
    Time1ForAds = bm::WallClock::utcSeconds();
}
void Ads_Manager::setTime1ForAds() {
    Time1ForAds = bm::WallClock::utcSeconds();
}

// --- revenue ---

void Ads_Manager::reportRevenue(const AdInfo& impression) {
    const std::string platform = sdk_->mediationPlatformName();
    // Analytics and attribution are each optional and have their own guard, so a failure in the
    // first does not keep the second from getting the impression. The revenue goes to both
    // unconverted: 0.02 is reported as 0.02 in kCurrency.
    if (auto analytics = bm::analytics::AnalyticsSdk::current()) {
        guardedSdk("ad_impression", [&] {
            analytics->logEvent("ad_impression", {{"ad_platform", platform},
                                                  {"ad_source", impression.networkName},
                                                  {"ad_unit_name", impression.adUnitIdentifier},
                                                  {"ad_format", impression.adFormat},
                                                  {"value", impression.revenue},
                                                  {"currency", kCurrency}});
        });
    }
    if (auto attribution = bm::attribution::AttributionSdk::current()) {
        guardedSdk("trackAdRevenue", [&] {
            attribution->trackAdRevenue(
                {impression.networkName,
                 platform,
                 impression.revenue,
                 kCurrency,
                 {{"ad_unit", impression.adUnitIdentifier}, {"ad_type", impression.adFormat}}});
        });
    }
}
