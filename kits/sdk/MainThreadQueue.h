#pragma once
// The hand-off from an SDK thread to the game's main loop: SDK notification handlers post
// work here from any thread, and the owning component drains it from its update(), so game
// state is only ever touched on the main thread. Work runs in the order it was posted.
#include <functional>
#include <mutex>
#include <vector>

namespace bm::sdk {

class MainThreadQueue {
public:
    // Any thread.
    void post(std::function<void()> work);
    // Main thread: runs what was posted before the call; work posted meanwhile (also by the
    // work itself) waits for the next drain. Returns the number of items run. When items
    // throw, the others still run and the first error is rethrown afterwards.
    size_t drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace bm::sdk
