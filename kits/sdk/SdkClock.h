#pragma once
// The time of the offline SDKs' own threads. It moves only when advance() is called (each
// frame, by SdkFrameDriver, with the frame's unscaled time; by hand in the kits' tests), and
// advance() returns only when every worker has run what fell due. So an SDK delay such as
// "initialisation takes 1.5 s" ends in a known frame and a headless run with a fixed frame
// time is the same every time, while the notifications still come from another thread.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace bm::sdk {

class SdkWorker;

class SdkClock {
public:
    // How long advance() waits for a worker before it reports the worker as stuck and goes on.
    static constexpr double kSettleTimeoutSeconds = 2.0;

    SdkClock() = default;
    SdkClock(const SdkClock&) = delete;
    SdkClock& operator=(const SdkClock&) = delete;

    // Seconds since the clock was made. Any thread.
    double now() const { return now_.load(); }
    // Counts the calls of advance(); a task posted in one epoch runs in a later one.
    uint64_t epoch() const { return epoch_.load(); }

    // Main thread. Moves time on by `seconds` (negative counts as 0) and waits until every
    // worker is idle. Errors that escaped a worker's tasks are logged here.
    void advance(double seconds);

private:
    friend class SdkWorker;
    void attach(SdkWorker* worker);
    void detach(SdkWorker* worker);

    std::atomic<double> now_{0.0};
    std::atomic<uint64_t> epoch_{0};
    std::mutex mutex_;
    std::vector<SdkWorker*> workers_;
    // advance()'s scratch lists, kept so a frame allocates nothing.
    std::vector<SdkWorker*> advancing_;
    std::vector<SdkWorker*> woken_;
    bool stuckReported_ = false;
};

}  // namespace bm::sdk
