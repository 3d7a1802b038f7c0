#pragma once
// An SDK notification that any number of clients subscribe to. SDKs emit from their own
// thread, so subscribing, unsubscribing and emitting may happen on different threads.
// A handler runs on the emitting thread; it must hand real work to the main thread.
//
// subscribe() returns a Subscription that unsubscribes when reset or destroyed; it is safe to
// outlive the signal. A handler may still be running on the SDK thread while (or just after)
// its Subscription is reset, so handlers must only touch what they own (a queue held by
// shared_ptr), never their subscriber directly.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace bm::sdk {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription subscribe(Handler handler) {
        std::lock_guard lock(state_->mutex);
        const int id = state_->nextId++;
        state_->handlers.emplace_back(id, std::move(handler));
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->handlers, [id](const auto& h) { return h.first == id; });
            }
        });
    }

    // Calls every handler subscribed now, in subscription order, outside the lock (a handler
    // may subscribe or unsubscribe).
    void emit(const Args&... args) const {
        std::vector<std::pair<int, Handler>> handlers;
        {
            std::lock_guard lock(state_->mutex);
            handlers = state_->handlers;
        }
        for (auto& h : handlers) h.second(args...);
    }

    size_t subscriberCount() const {
        std::lock_guard lock(state_->mutex);
        return state_->handlers.size();
    }

private:
    struct State {
        std::mutex mutex;
        int nextId = 1;
        std::vector<std::pair<int, Handler>> handlers;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace bm::sdk
