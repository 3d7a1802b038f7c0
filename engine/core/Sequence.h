#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour.
//
//   Sequence Splash::run() {
//       co_await waitSeconds(13);   // scaled time; never completes at time scale 0
//       co_await waitRealtime(2);   // unscaled time
//       co_await nextFrame();       // resumes after update() of the next frame
//       co_await endOfFrame();      // resumes after rendering of this frame
//       co_await waitUntil([this] { return ready; });  // checked once a frame
//       co_await otherSequence();   // runs it at once; resumes when it has finished
//   }
//   handle = startSequence(run());
//
// A started sequence runs at once up to its first wait. Waits resume in phase 4 of the frame
// (end-of-frame waits in phase 7); a wait never completes in the frame it began, except
// endOfFrame(). Write sequences as member functions, not capturing lambdas: a lambda's
// captures die with the lambda, before the sequence resumes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace bm {

struct SequenceState;

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{h_}; }

    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// Returned by Behaviour::startSequence; a null handle (id 0) names no sequence.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(double seconds) {
    return {WaitKind::ScaledSeconds, seconds, {}};
}
inline WaitAwaiter waitRealtime(double seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}
inline WaitAwaiter waitWhile(std::function<bool()> condition) {
    return {WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace bm
