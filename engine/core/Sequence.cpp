/*
 * Moves control between nested coroutines and records what the running one waits for. A parent and
 * its children share one SequenceState, whose current handle names the innermost coroutine, the
 * one to resume. Awaiting a child switches straight into it, and its end switches back to the
 * parent, where await_resume() rethrows any error the child stored.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Engine.h"
#include "engine/core/SequenceRunner.h"

namespace bm {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // The coroutine frame held so far is freed first, or it would leak.
        if (h_) h_.destroy();
        h_ = other.h_;
        other.h_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->current = p.parent;
        return p.parent;
    }
    // Only the outermost coroutine gets here, so a finished child does not end the whole sequence.
    // The no-op handle returns control to whoever resumed it.
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& cp = child.promise();
    cp.parent = parent;
    cp.state = parent.promise().state;
    if (cp.state) cp.state->current = child;
    return child;
}

void Sequence::ChildAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceState* s = h.promise().state;
    if (!s) return;
    Engine& engine = Engine::current();
    const Clock& clock = engine.clock();
    s->current = h;
    s->wait = kind;
    // Begun between frames (at start-up, in a test): the coming frame is already "the next".
    s->frame = engine.inFrame() ? clock.frameCount() : clock.frameCount() - 1;
    s->condition = std::move(condition);
    switch (kind) {
        case WaitKind::ScaledSeconds:
            // The deadline is absolute: 13 seconds begun at frame time 20 ends at 33.
            s->until = clock.frameTime() + seconds;
            break;
        case WaitKind::RealSeconds:
            s->until = clock.realtimeSinceStartup() + seconds;
            break;
        default:
            s->until = 0;
            break;
    }
}

}  // namespace bm
