#include "kits/sdk/SdkClock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kits/sdk/SdkWorker.h"

namespace bm::sdk {

void SdkClock::advance(double seconds) {
    now_.store(now_.load() + std::max(seconds, 0.0));
    ++epoch_;
    {
        std::lock_guard lock(mutex_);
        advancing_ = workers_;
    }
    // Only workers with something due are woken and waited for: most frames wake no thread.
    woken_.clear();
    for (SdkWorker* w : advancing_)
        if (w->wakeIfDue()) woken_.push_back(w);
    for (SdkWorker* w : woken_)
        if (!w->waitIdle(kSettleTimeoutSeconds) && !stuckReported_) {
            stuckReported_ = true;
            Log::error("SDK thread still busy after " + std::to_string(kSettleTimeoutSeconds) +
                       " s; frames go on without waiting for it");
        }
    // A task that outran an earlier wait may have failed since: every worker is asked.
    for (SdkWorker* w : advancing_)
        if (std::string error = w->takeError(); !error.empty()) Log::error("SDK thread: " + error);
}

void SdkClock::attach(SdkWorker* worker) {
    std::lock_guard lock(mutex_);
    workers_.push_back(worker);
}

void SdkClock::detach(SdkWorker* worker) {
    std::lock_guard lock(mutex_);
    std::erase(workers_, worker);
}

}  // namespace bm::sdk
