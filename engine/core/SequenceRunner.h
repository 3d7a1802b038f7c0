#pragma once
// Owns every running sequence of an engine and resumes them at the frame's fixed points.
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace bm {

class Behaviour;
class Clock;

struct SequenceState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Sequence::Handle root;
    std::coroutine_handle<> current;  // innermost suspended frame
    WaitKind wait = WaitKind::None;
    double until = 0;
    long long frame = 0;  // frame in which the wait began
    std::function<bool()> condition;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

class SequenceRunner {
public:
    explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
    ~SequenceRunner();

    SequenceHandle start(Behaviour& owner, Sequence sequence);
    // With an owner, only a sequence of that owner is stopped.
    void stop(SequenceHandle handle, const Behaviour* owner = nullptr);
    void stopOwner(const Behaviour& owner);
    bool running(SequenceHandle handle) const;
    size_t count() const;

    // Phase 4: resumes every due wait except end-of-frame ones.
    void resumeDue();
    // Phase 7: resumes end-of-frame waits.
    void resumeEndOfFrame();

    const Clock& clock() const { return clock_; }

private:
    void resume(SequenceState& s);
    void finish(SequenceState& s);
    void compact();
    bool due(const SequenceState& s) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<SequenceState>> states_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nesting of resume() calls; compaction waits for the outermost
};

}  // namespace bm
