#include "kits/sdk/SdkClock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kits/sdk/SdkWorker.h"

namespace bm::sdk {

void SdkClock::advance(double seconds) {
    now_.store(now_.load() + std::max(seconds, 0.0));
    ++epoch_;
    std::vector<SdkWorker*> workers;
    {
        std::lock_guard lock(mutex_);
        workers = workers_;
    }
    for (SdkWorker* w : workers) w->wake();
    for (SdkWorker* w : workers) {
        if (!w->waitIdle(kSettleTimeoutSeconds) && !stuckReported_) {
            stuckReported_ = true;
            Log::error("SDK thread still busy after " + std::to_string(kSettleTimeoutSeconds) +
                       " s; frames go on without waiting for it");
        }
        if (std::string error = w->takeError(); !error.empty()) Log::error("SDK thread: " + error);
    }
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
