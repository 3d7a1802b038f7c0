/*
 * Turns the callbacks of an AdMediation into lines of text, so that a test can compare a whole run
 * of them with a list of strings. The constructor does the subscribing, so the log has to be made
 * before the calls whose notifications it should catch. Handlers may run on an SDK thread while
 * the test reads, which is why the lines and thread ids sit behind one mutex.
 */
#pragma once
// Records every notification an ad SDK emits, as short lines ("init ok", "revenue INTER u1
// 0.004", "reward u1", "hidden REWARDED u1"), with the thread each came on.
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kits/ads/AdMediation.h"

namespace bm::test {

class AdNotificationLog {
public:
    // The handlers capture this. The mutex member makes the class neither copyable nor movable, so
    // that pointer stays good for the object's life.
    explicit AdNotificationLog(ads::AdMediation& sdk) {
        using ads::AdInfo;
        keep(sdk.sdkInitialized.subscribe([this](const ads::SdkConfiguration& c) {
            add(c.isSuccessfullyInitialized ? "init ok" : "init failed: " + c.error);
        }));
        keep(sdk.interstitialHidden.subscribe(
            [this](const std::string& u, const AdInfo&) { add("hidden INTER " + u); }));
        keep(sdk.rewardedHidden.subscribe(
            [this](const std::string& u, const AdInfo&) { add("hidden REWARDED " + u); }));
        keep(sdk.rewardReceived.subscribe(
            [this](const std::string& u, const ads::Reward&, const AdInfo&) { add("reward " + u); }));
        // Revenue is a separate event per format, hence one subscription for each. The format in
        // the line comes from the AdInfo, not from the loop.
        for (int f = 0; f < ads::kAdFormatCount; ++f)
            keep(sdk.revenuePaid(static_cast<ads::AdFormat>(f))
                     .subscribe([this](const std::string& u, const AdInfo& i) {
                         // A stream prints 0.004 as "0.004", where std::to_string would give
                         // "0.004000".
                         std::ostringstream line;
                         line << "revenue " << i.adFormat << " " << u << " " << i.revenue;
                         add(line.str());
                     }));
    }

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        // A copy made under the lock, so the caller can go through it while more lines arrive.
        return lines_;
    }
    // True when every notification came on another thread than this test's.
    bool allFromOtherThreads() const {
        // Also true for an empty log, so check lines() as well.
        std::lock_guard lock(mutex_);
        for (auto id : threads_)
            if (id == std::this_thread::get_id()) return false;
        return true;
    }
    // Thread ids are kept: allFromOtherThreads() still covers what came before the clear.
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    void keep(sdk::Subscription s) { subscriptions_.push_back(std::move(s)); }
    void add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        threads_.push_back(std::this_thread::get_id());
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::thread::id> threads_;
    // Declared last and so destroyed first, while the mutex and vectors the handlers use still
    // exist.
    std::vector<sdk::Subscription> subscriptions_;
};

}  // namespace bm::test
