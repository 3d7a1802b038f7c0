/*
 * Simulates an ad network: calls change state under one mutex and post delayed tasks to the
 * worker, which finish loads, grant rewards and send notifications. Initialisation must have
 * succeeded before loads, shows or new views do anything. A full-screen ad goes from loadAd
 * through showAd to closeFullscreen, and each showing uses up its load. Banners and rectangles are
 * created once, then shown and hidden, keeping their loaded ad. Notifications are emitted with the
 * mutex released, because a listener may call straight back into this object and the mutex is not
 * recursive.
 */
#include "kits/ads/HouseAdsSdk.h"

namespace bm::ads {
namespace {

const Reward kReward{"reward", 1};

}  // namespace

HouseAdsSdk::HouseAdsSdk(HouseAdsSettings settings, std::shared_ptr<sdk::SdkClock> clock,
                         std::function<bool()> reachable)
    : settings_(settings),
      reachable_(std::move(reachable)),
      dice_(settings.seed),
      worker_(std::move(clock)) {}

void HouseAdsSdk::setHasUserConsent(bool consent) {
    std::lock_guard lock(mutex_);
    consent_ = consent;
}

void HouseAdsSdk::setSdkKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    sdkKey_ = key;
}

void HouseAdsSdk::setTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) {
    std::lock_guard lock(mutex_);
    testDevices_ = identifiers;
}

void HouseAdsSdk::initializeSdk() {
    {
        std::lock_guard lock(mutex_);
        // Only the first call counts. A failed initialisation is final too, since the state never
        // returns to NotStarted.
        if (init_ != InitState::NotStarted) return;
        init_ = InitState::Running;
    }
    worker_.post(settings_.initDelay, [this] {
        SdkConfiguration config;
        {
            std::lock_guard lock(mutex_);
            // The key is read when the task runs, so one set during the delay still counts. The
            // forced failure takes precedence over a missing key.
            if (settings_.initFails)
                config.error = "initialisation failed (initFails is set in the SDK settings)";
            else if (sdkKey_.empty())
                config.error = "no SDK key was given";
            config.isSuccessfullyInitialized = config.error.empty();
            init_ = config.isSuccessfullyInitialized ? InitState::Done : InitState::Failed;
        }
        sdkInitialized.emit(config);
    });
}

bool HouseAdsSdk::isInitialized() const {
    std::lock_guard lock(mutex_);
    return init_ == InitState::Done;
}

// The dice is rolled only for online requests with a fill rate below 1, so other requests don't
// shift the seeded sequence. At a rate of 0.25 a roll of 0.1 fills and 0.4 does not.
bool HouseAdsSdk::fills(bool online) {
    if (!online) return false;
    if (settings_.fillRate >= 1) return true;
    return dice_.value() < settings_.fillRate;
}

// Reads only constant settings, so tasks may call it without holding the mutex.
AdInfo HouseAdsSdk::info(AdFormat format, const std::string& adUnit) const {
    return {adUnit, formatLabel(format), kNetworkName, settings_.revenueOf(format)};
}

double HouseAdsSdk::closableAfter(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return settings_.interstitialCloseDelay;
        case AdFormat::AppOpen:
            return settings_.appOpenCloseDelay;
        default:
            return 0;  // a rewarded video may be left at any time, unpaid
    }
}

void HouseAdsSdk::postRevenue(AdFormat format, const std::string& adUnit) {
    // Posted even without a delay, because the callers hold the mutex and listeners must not run
    // under it.
    worker_.post(0, [this, format, adUnit] { revenuePaid(format).emit(adUnit, info(format, adUnit)); });
}

// --- interstitial, rewarded, app-open ---

void HouseAdsSdk::loadAd(AdFormat format, const std::string& adUnit) {
    // Banners and rectangles load through createView instead.
    if (!isFullscreen(format)) return;
    const bool online = reachable_ && reachable_();  // asked outside the lock: it may look at the device
    std::lock_guard lock(mutex_);
    if (init_ != InitState::Done) return;
    // A first request inserts the slot as Idle, the enum's zero value.
    Load& slot = fullscreenSlots_[{format, adUnit}];
    // Idle and NoFill pass, so an ad that was shown or failed to fill can be requested again,
    // while repeated calls during a load start no second one.
    if (slot == Load::Loading || slot == Load::Ready) return;
    slot = Load::Loading;
    // The task uses the network state from the time of the request, even if it has changed since.
    worker_.post(settings_.loadLatency, [this, key = Key{format, adUnit}, online] {
        std::lock_guard lock(mutex_);
        fullscreenSlots_[key] = fills(online) ? Load::Ready : Load::NoFill;
    });
}

bool HouseAdsSdk::isAdReady(AdFormat format, const std::string& adUnit) const {
    std::lock_guard lock(mutex_);
    if (init_ != InitState::Done) return false;
    auto it = fullscreenSlots_.find({format, adUnit});
    return it != fullscreenSlots_.end() && it->second == Load::Ready;
}

void HouseAdsSdk::showAd(AdFormat format, const std::string& adUnit) {
    std::lock_guard lock(mutex_);
    // One full-screen ad at a time: a second request is dropped and its loaded ad stays Ready.
    if (init_ != InitState::Done || showing_) return;
    auto it = fullscreenSlots_.find({format, adUnit});
    if (it == fullscreenSlots_.end() || it->second != Load::Ready) return;
    it->second = Load::Idle;  // shown ads are used up; the client loads the next one
    // The id ties the reward task to this showing. If video 4 is closed early and video 5 opens,
    // the task of 4 finds id 5 and leaves it alone.
    const unsigned long long id = nextShowingId_++;
    showing_ = Showing{format, adUnit, worker_.clock().now(), id};
    // The impression is paid on showing, however soon the ad is closed.
    postRevenue(format, adUnit);
    if (format != AdFormat::Rewarded) return;
    worker_.post(settings_.rewardedLength, [this, id] {
        std::optional<std::pair<std::string, AdInfo>> earned;
        {
            std::lock_guard lock(mutex_);
            if (!showing_ || showing_->id != id) return;  // closed before the end: no reward
            showing_->rewardEarned = true;
            // Copied out under the lock, since the ad may be closed before the emit below.
            earned.emplace(showing_->adUnit, info(AdFormat::Rewarded, showing_->adUnit));
        }
        rewardReceived.emit(earned->first, kReward, earned->second);
    });
}

std::optional<HouseAdsSdk::FullscreenOnScreen> HouseAdsSdk::fullscreen() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    const Showing& s = *showing_;
    return FullscreenOnScreen{s.format,
                              s.adUnit,
                              worker_.clock().now() - s.shownAt,
                              closableAfter(s.format),
                              s.format == AdFormat::Rewarded ? settings_.rewardedLength : 0.0,
                              s.rewardEarned};
}

bool HouseAdsSdk::closeFullscreen() {
    std::lock_guard lock(mutex_);
    // Exactly at the delay closing is allowed. A rewarded video has delay 0 and passes at once.
    if (!showing_ || worker_.clock().now() - showing_->shownAt < closableAfter(showing_->format))
        return false;
    const Showing closed = *showing_;
    // Clearing this first makes a reward task that is still waiting give up, so the reward is paid
    // either there or below, never twice.
    showing_.reset();
    // App-open ads close without a notification.
    if (closed.format == AdFormat::AppOpen) return true;
    // Closed in the very frame the video ended, before the reward task ran: still watched.
    const bool unpaidButWatched = closed.format == AdFormat::Rewarded && !closed.rewardEarned &&
                                  worker_.clock().now() - closed.shownAt >= settings_.rewardedLength;
    worker_.post(0, [this, closed, unpaidButWatched] {
        const AdInfo impression = info(closed.format, closed.adUnit);
        // The reward goes out before the hidden notification, so a listener that acts on closing
        // already knows of it.
        if (unpaidButWatched) rewardReceived.emit(closed.adUnit, kReward, impression);
        auto& hidden = closed.format == AdFormat::Rewarded ? rewardedHidden : interstitialHidden;
        hidden.emit(closed.adUnit, impression);
    });
    return true;
}

// --- banner and medium rectangle ---

void HouseAdsSdk::createView(AdFormat format, const std::string& adUnit, AdViewPosition position, Vec2 size) {
    const bool online = reachable_ && reachable_();
    std::lock_guard lock(mutex_);
    if (init_ != InitState::Done) return;
    const Key key{format, adUnit};
    if (auto it = views_.find(key); it != views_.end()) {
        // Creating an existing view moves it and keeps its ad.
        it->second.position = position;
        // The size stays as it was and no new load starts, even if the first one ended in NoFill.
        return;
    }
    // A new view starts invisible and Loading, through the member defaults.
    View& view = views_[key];
    view.position = position;
    view.size = size;
    worker_.post(settings_.loadLatency, [this, key, online] {
        std::lock_guard lock(mutex_);
        auto it = views_.find(key);
        if (it == views_.end()) return;
        it->second.load = fills(online) ? Load::Ready : Load::NoFill;
        // The view may have been shown while it was loading; its impression falls due only now.
        payViewIfDue(key.first, key.second, it->second);
    });
}

void HouseAdsSdk::payViewIfDue(AdFormat format, const std::string& adUnit, View& view) {
    // Called both when a load ends and when visibility changes, so whichever comes last triggers
    // the payment. Showing a loaded view twice pays once; show, hide, show pays twice.
    if (!view.visible || view.paid || view.load != Load::Ready) return;
    view.paid = true;
    postRevenue(format, adUnit);
}

void HouseAdsSdk::setViewVisible(AdFormat format, const std::string& adUnit, bool visible) {
    std::lock_guard lock(mutex_);
    auto it = views_.find({format, adUnit});
    if (it == views_.end()) return;
    View& view = it->second;
    if (!visible) view.paid = false;  // the next showing is a new impression
    // Must be set before the payment check, which reads it.
    view.visible = visible;
    payViewIfDue(format, adUnit, view);
}

void HouseAdsSdk::createBanner(const std::string& adUnit, AdViewPosition position) {
    createView(AdFormat::Banner, adUnit, position, {kBannerWidth, kBannerHeight});
}

void HouseAdsSdk::setBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                          const std::string& value) {
    std::lock_guard lock(mutex_);
    // Parameters for a banner that has not been created are dropped; find is used so that none is
    // created by accident.
    if (auto it = views_.find({AdFormat::Banner, adUnit}); it != views_.end()) it->second.extras[key] = value;
}

void HouseAdsSdk::showBanner(const std::string& adUnit) {
    setViewVisible(AdFormat::Banner, adUnit, true);
}
void HouseAdsSdk::hideBanner(const std::string& adUnit) {
    setViewVisible(AdFormat::Banner, adUnit, false);
}

void HouseAdsSdk::setBannerWidth(const std::string& adUnit, float width) {
    std::lock_guard lock(mutex_);
    // Zero and negative widths are ignored, and the height is left alone.
    if (auto it = views_.find({AdFormat::Banner, adUnit}); it != views_.end() && width > 0)
        it->second.size.x = width;
}

void HouseAdsSdk::createMRec(const std::string& adUnit, AdViewPosition position) {
    createView(AdFormat::MRec, adUnit, position, {kMRecWidth, kMRecHeight});
}

void HouseAdsSdk::showMRec(const std::string& adUnit) {
    setViewVisible(AdFormat::MRec, adUnit, true);
}
void HouseAdsSdk::hideMRec(const std::string& adUnit) {
    setViewVisible(AdFormat::MRec, adUnit, false);
}

std::vector<HouseAdsSdk::ViewOnScreen> HouseAdsSdk::visibleViews() const {
    std::lock_guard lock(mutex_);
    std::vector<ViewOnScreen> out;
    for (const auto& [key, view] : views_)
        if (view.visible && view.load == Load::Ready)
            out.push_back({key.first, key.second, view.position, view.size});
    return out;
}

bool HouseAdsSdk::hasUserConsent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

bool HouseAdsSdk::hasSdkKey() const {
    std::lock_guard lock(mutex_);
    return !sdkKey_.empty();
}

}  // namespace bm::ads
