#pragma once
// An SDK's own thread: runs posted tasks once their delay has passed on the SdkClock.
// A task never runs during the call that posts it, nor in the clock epoch it was posted in:
// it waits for a later SdkClock::advance(). Tasks that fall due together run in order of due
// time, then of posting. Destroying the worker stops the thread; tasks not yet run are dropped.
//
// Tasks must not write to the engine log or trace (both stamp records with the main thread's
// frame clock); they report by emitting SDK signals, which clients hand to the main thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kits/sdk/SdkClock.h"

namespace bm::sdk {

class SdkWorker {
public:
    explicit SdkWorker(std::shared_ptr<SdkClock> clock);
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // Any thread.
    void post(double delaySeconds, std::function<void()> task);
    // Blocks until no task is running or due; false when that took longer than the timeout.
    bool waitIdle(double timeoutSeconds);
    // What escaped a task since the last call (empty: nothing).
    std::string takeError();

    SdkClock& clock() const { return *clock_; }
    // Clock advances that woke this thread (each had a task due or running). Any thread.
    uint64_t wakeUps() const { return wakeUps_.load(); }

private:
    friend class SdkClock;
    struct Task {
        double due;
        uint64_t order;
        uint64_t epoch;
        std::function<void()> run;
    };

    void loop();
    // Wakes the thread when a task is due or still running; false (and no wake-up, so a frame
    // with nothing due costs no thread switch) otherwise.
    bool wakeIfDue();
    // Index of the next task that may run now, or -1. Caller holds mutex_.
    int nextRunnable() const;

    std::shared_ptr<SdkClock> clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Task> tasks_;
    uint64_t nextOrder_ = 0;
    std::atomic<uint64_t> wakeUps_{0};
    bool running_ = false;
    bool stop_ = false;
    std::string error_;
    std::thread thread_;
};

}  // namespace bm::sdk
