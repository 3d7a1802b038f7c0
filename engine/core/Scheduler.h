#pragma once
// Scheduled calls of behaviours (invoke / invokeRepeating), drained in phase 4 of the frame.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace bm {

class Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    void schedule(Behaviour& owner, const MethodKey& key, std::function<void()> fn, double delay,
                  double every);
    // key == nullptr: every call of the owner.
    void cancel(const Behaviour& owner, const MethodKey* key);
    bool has(const Behaviour& owner, const MethodKey* key) const;
    void removeOwner(const Behaviour& owner) { cancel(owner, nullptr); }
    size_t count() const;

    // Runs every due call in due-time order; nothing runs at time scale 0.
    void runDue();

private:
    struct Call {
        Behaviour* owner;
        MethodKey key;
        std::function<void()> fn;
        double due;
        double every;  // < 0: once
        unsigned long long order;
        bool cancelled;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    unsigned long long nextOrder_ = 0;
};

}  // namespace bm
