#include "kits/sdk/MainThreadQueue.h"

#include <stdexcept>
#include <string>

namespace bm::sdk {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
}

size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    // One failing item must not cost the notifications behind it: run them all, then let the
    // caller's guard report the first failure.
    std::string firstError;
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            if (firstError.empty()) firstError = e.what();
        }
    }
    if (!firstError.empty()) throw std::runtime_error(firstError);
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace bm::sdk
