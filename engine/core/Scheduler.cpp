#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bm {

void Scheduler::schedule(Behaviour& owner, const MethodKey& key, std::function<void()> fn, double delay,
                         double every) {
    if (!(delay >= 0)) delay = 0;
    if (every == 0 || every < -0.5) {
        // A repeat of 0 s would fire every frame forever; treat it as a single call.
        if (every == 0) Log::warning("invokeRepeating with a period of 0 s runs once");
        every = -1;
    }
    calls_.push_back({&owner, key, std::move(fn), clock_.time() + delay, every, nextOrder_++, false});
}

void Scheduler::cancel(const Behaviour& owner, const MethodKey* key) {
    for (Call& c : calls_)
        if (c.owner == &owner && (!key || c.key == *key)) c.cancelled = true;
}

bool Scheduler::has(const Behaviour& owner, const MethodKey* key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && (!key || c.key == *key);
    });
}

size_t Scheduler::count() const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void Scheduler::runDue() {
    if (clock_.timeScale() <= 0) return;
    const double now = clock_.time() + 1e-9;
    // Collect what is due now; calls scheduled while running wait for a later frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].order < calls_[b].order;
    });
    std::vector<unsigned long long> orders;
    for (size_t i : due) orders.push_back(calls_[i].order);
    for (unsigned long long order : orders) {
        // Look the call up again: earlier calls may have scheduled more (reallocating) or
        // cancelled this one.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled) continue;
        Behaviour* owner = it->owner;
        std::function<void()> fn = it->fn;
        if (it->every > 0)
            it->due += it->every;
        else
            it->cancelled = true;
        Engine::guarded(*owner, "invoke", fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace bm
