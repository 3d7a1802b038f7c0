#pragma once
// Work that can stop part way and go on later: a scene builder spread over several frames by a
// background load, so a long build never holds one frame for long while the loading screen
// draws.
//
// The work runs on a thread of its own that takes turns with the caller like a baton: exactly
// one of the two runs at any moment, and each hands over under a lock, so the work sees the
// engine as plain single-threaded code does. The work ends a slice by calling
// SlicedBuild::yield(); resume() returns then and the next resume() goes on from there. Slices
// end only where the work yields, never by the clock, so a replay slices a load the same way.
// Called anywhere else (an immediate load, a test, the main thread) yield() does nothing.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace bm {

class SlicedBuild {
public:
    explicit SlicedBuild(std::function<void()> work);
    // Work that has not ended is abandoned: its yield() throws and unwinds it.
    ~SlicedBuild();
    SlicedBuild(const SlicedBuild&) = delete;
    SlicedBuild& operator=(const SlicedBuild&) = delete;

    // Runs the work up to its next yield() or its end; true once it has ended. An exception
    // the work let out (other than an abandon) is thrown again here.
    bool resume();
    bool finished() const { return finished_; }
    int slices() const { return slices_; }

    // Ends this slice of the sliced work running on this thread; does nothing elsewhere.
    static void yield();

private:
    struct Abandoned {};  // thrown by yield() to unwind abandoned work; not a std::exception
    enum class Turn { Caller, Work };
    void run();
    void handOver(std::unique_lock<std::mutex>& lock, Turn to);

    std::function<void()> work_;
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::Caller;
    bool started_ = false;
    bool finished_ = false;
    bool abandoned_ = false;
    int slices_ = 0;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace bm
