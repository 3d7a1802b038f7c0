/*
 * Runs posted tasks on one thread, paced by the shared clock. post() stamps each task with a due
 * time, a running order number and the current epoch; a clock advance leads to wakeIfDue(), loop()
 * takes the task chosen by nextRunnable(), runs it, and signals idle_ for waitIdle(). The queue
 * and the flags are shared under mutex_.
 */
#include "kits/sdk/SdkWorker.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace bm::sdk {

SdkWorker::SdkWorker(std::shared_ptr<SdkClock> clock) : clock_(std::move(clock)) {
    clock_->attach(this);
    // Started last, when the other members the loop reads already exist.
    thread_ = std::thread([this] { loop(); });
}

SdkWorker::~SdkWorker() {
    clock_->detach(this);
    {
        // Set under the lock so that the loop cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    // Waits for a task that is still running to finish.
    thread_.join();
}

void SdkWorker::post(double delaySeconds, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(
        {clock_->now() + std::max(delaySeconds, 0.0), nextOrder_++, clock_->epoch(), std::move(task)});
    // No wake-up: the task may not run before the clock's next advance, which wakes us.
}

int SdkWorker::nextRunnable() const {
    const double now = clock_->now();
    const uint64_t epoch = clock_->epoch();
    int best = -1;
    for (int i = 0; i < static_cast<int>(tasks_.size()); ++i) {
        const Task& t = tasks_[i];
        // The epoch test holds back even a zero delay: a task posted in epoch 7 can run from epoch
        // 8 on.
        if (t.due > now || t.epoch >= epoch) continue;
        if (best < 0 || t.due < tasks_[best].due ||
            (t.due == tasks_[best].due && t.order < tasks_[best].order))
            best = i;
    }
    return best;
}

bool SdkWorker::wakeIfDue() {
    // Checking under the lock orders this against the loop's check-then-wait, so the wake-up
    // of a clock advance cannot fall between the two and be lost.
    {
        std::lock_guard lock(mutex_);
        if (!running_ && nextRunnable() < 0) return false;
    }
    ++wakeUps_;
    wake_.notify_all();
    return true;
}

bool SdkWorker::waitIdle(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    // Queued tasks whose time has not come do not count, so this can return true with tasks still
    // waiting.
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return stop_ || (!running_ && nextRunnable() < 0); });
}

std::string SdkWorker::takeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, {});
}

void SdkWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        int next = -1;
        // The condition leaves the chosen index in next, which stays valid because the lock is
        // held until the task is erased.
        wake_.wait(lock, [&] { return stop_ || (next = nextRunnable()) >= 0; });
        if (stop_) return;
        Task task = std::move(tasks_[next]);
        tasks_.erase(tasks_.begin() + next);
        running_ = true;
        // Unlocked while the task runs, so that it can call post(), which takes the same mutex.
        lock.unlock();
        std::string failure;
        try {
            task.run();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown error";
        }
        lock.lock();
        running_ = false;
        // The first failure is kept until takeError() collects it; later ones are dropped.
        if (!failure.empty() && error_.empty()) error_ = failure;
        idle_.notify_all();
    }
}

}  // namespace bm::sdk
