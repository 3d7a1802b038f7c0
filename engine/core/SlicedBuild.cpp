/*
 * Passes a turn between the caller's thread and a worker under one mutex. resume() starts the
 * worker on first use, gives it the turn and sleeps until the turn comes back, either from yield()
 * or from the end of run().
 */
#include "engine/core/SlicedBuild.h"

namespace bm {
namespace {
// The sliced work this thread runs, if it is one of theirs.
thread_local SlicedBuild* runningHere = nullptr;
}  // namespace

SlicedBuild::SlicedBuild(std::function<void()> work) : work_(std::move(work)) {}

SlicedBuild::~SlicedBuild() {
    if (!started_ || finished_) {
        if (thread_.joinable()) thread_.join();
        return;
    }
    // Unfinished work gets one last turn; its pending yield() sees this flag and throws, so the
    // work's destructors run before the join.
    abandoned_ = true;
    try {
        resume();
    } catch (...) {
        // Abandoned work has nobody left to tell.
    }
    if (thread_.joinable()) thread_.join();
}

void SlicedBuild::run() {
    {
        std::unique_lock lock(mutex_);
        turnChanged_.wait(lock, [this] { return turn_ == Turn::Work; });
    }
    runningHere = this;
    try {
        work_();
    } catch (const Abandoned&) {
    } catch (...) {
        error_ = std::current_exception();
    }
    runningHere = nullptr;
    std::unique_lock lock(mutex_);
    finished_ = true;
    turn_ = Turn::Caller;
    turnChanged_.notify_all();
}

void SlicedBuild::handOver(std::unique_lock<std::mutex>& lock, Turn to) {
    turn_ = to;
    turnChanged_.notify_all();
    // Waiting on the turn itself makes spurious wakeups harmless.
    turnChanged_.wait(lock, [this, to] { return turn_ != to; });
}

bool SlicedBuild::resume() {
    if (finished_) return true;
    if (!started_) {
        started_ = true;
        thread_ = std::thread([this] { run(); });
    }
    {
        std::unique_lock lock(mutex_);
        handOver(lock, Turn::Work);
    }
    if (!finished_) return false;
    thread_.join();
    // The exchange clears the error, so it is thrown once and later calls just return true.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return true;
}

void SlicedBuild::yield() {
    SlicedBuild* self = runningHere;
    if (!self) return;
    ++self->slices_;
    {
        std::unique_lock lock(self->mutex_);
        self->handOver(lock, Turn::Caller);
    }
    if (self->abandoned_) throw Abandoned{};
}

}  // namespace bm
