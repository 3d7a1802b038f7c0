/*
 * Keeps each started coroutine in a heap-allocated state and resumes it once its wait is met.
 * start() runs a sequence straight away up to its first suspension; resumeDue() and
 * resumeEndOfFrame() then carry it on in two separate passes. finish() destroys the coroutine, and
 * compact() drops the finished entries later, when no resume() is on the stack. The running flag
 * keeps a sequence from being destroyed by code it is itself executing.
 */
#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace bm {

SequenceRunner::~SequenceRunner() {
    for (auto& s : states_)
        if (s->root) s->root.destroy();
}

// The first slice runs before this returns, so the handle may already name a finished sequence. A
// sequence without a coroutine gives a default handle and adds no state.
SequenceHandle SequenceRunner::start(Behaviour& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    auto state = std::make_unique<SequenceState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->root = h;
    state->current = h;
    // The promise keeps a raw pointer to the state. Each state has its own allocation, so the
    // pointer and the reference below survive growth of the vector when a sequence starts another.
    h.promise().state = state.get();
    SequenceState& s = *state;
    states_.push_back(std::move(state));
    const SequenceHandle handle{s.id};
    resume(s);
    return handle;
}

void SequenceRunner::stop(SequenceHandle handle, const Behaviour* owner) {
    for (auto& s : states_)
        if (s->id == handle.id && (!owner || s->owner == owner)) {
            // A sequence that stops itself is still executing, so it is only marked here; resume()
            // finishes it once control comes back.
            s->stopped = true;
            if (!s->running) finish(*s);
        }
    compact();
}

void SequenceRunner::stopOwner(const Behaviour& owner) {
    for (auto& s : states_)
        if (s->owner == &owner && !s->stopped) {
            s->stopped = true;
            if (!s->running) finish(*s);
        }
    compact();
}

bool SequenceRunner::running(SequenceHandle handle) const {
    return std::any_of(states_.begin(), states_.end(), [&](const std::unique_ptr<SequenceState>& s) {
        return s->id == handle.id && !s->stopped && !s->finished;
    });
}

size_t SequenceRunner::count() const {
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(),
                      [](const std::unique_ptr<SequenceState>& s) { return !s->stopped && !s->finished; }));
}

bool SequenceRunner::due(const SequenceState& s) const {
    if (s.stopped || s.finished || s.running) return false;
    // A timed wait needs a later frame as well as the time: a zero wait begun in frame 10 is due
    // in frame 11. The 1e-6 absorbs rounding, so a wait until 2.0 is met at 1.9999995.
    const long long frame = clock_.frameCount();
    switch (s.wait) {
        case WaitKind::ScaledSeconds:
            return frame > s.frame && clock_.frameTime() + 1e-6 >= s.until;
        case WaitKind::RealSeconds:
            return frame > s.frame && clock_.realtimeSinceStartup() + 1e-6 >= s.until;
        case WaitKind::NextFrame:
            return frame > s.frame;
        case WaitKind::Until:
            return frame > s.frame && (!s.condition || s.condition());
        default:
            return false;
    }
}

void SequenceRunner::resume(SequenceState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    ++depth_;
    std::coroutine_handle<> h = s.current;
    Behaviour* owner = s.owner;
    Engine::guarded(*owner, "sequence", [&] { h.resume(); });
    --depth_;
    s.running = false;
    if (s.finished) {
        // Read before finish(), which destroys the frame that holds the promise.
        if (auto err = s.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::error("a sequence of " + owner->gameObject().name() + " failed: " + e.what());
            } catch (...) {
                Log::error("a sequence of " + owner->gameObject().name() + " failed");
            }
        }
    }
    if (s.finished || s.stopped) finish(s);
}

void SequenceRunner::finish(SequenceState& s) {
    s.finished = true;
    if (s.root) {
        Sequence::Handle root = s.root;
        // Cleared before destroy(), so a destructor in the coroutine that leads back here finds no
        // root to destroy again.
        s.root = nullptr;
        root.destroy();
    }
}

void SequenceRunner::compact() {
    // Erasing during a nested call would free a state that an outer resume() still refers to and
    // shift the indexes of the pass above it.
    if (depth_ > 0) return;
    std::erase_if(states_,
                  [](const std::unique_ptr<SequenceState>& s) { return s->finished && !s->running; });
}

void SequenceRunner::resumeDue() {
    // Index loop: sequences started while resuming land at the end and wait for their turn.
    const size_t n = states_.size();
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (s.wait == WaitKind::EndOfFrame) continue;
        if (due(s)) resume(s);
    }
    compact();
}

void SequenceRunner::resumeEndOfFrame() {
    const size_t n = states_.size();
    const long long frame = clock_.frameCount();
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        // Unlike due(), this accepts a wait from the current frame: in frame 10 a state marked 10
        // resumes, while one marked 11 is left for the next pass.
        if (s.wait != WaitKind::EndOfFrame || s.stopped || s.finished || s.running) continue;
        // An end-of-frame wait begun during this very pass waits for the next frame's.
        if (s.frame > frame) continue;
        resume(s);
    }
    compact();
}

}  // namespace bm
