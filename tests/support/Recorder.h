#pragma once
// A behaviour that writes every callback it receives into a shared log, so tests can pin the
// order of callbacks across objects: the lifecycle, the frame's passes, animator and physics
// callbacks, and (once asked) a scheduled call and timed sequences of its own. FrameRecorder,
// an engine system, adds the frame's own marks (input sampled, physics stepped, rendered, the
// frame's end), so one log shows the whole frame.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace bm::test {

struct CallLog {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    // The lines that mention `who`, in order.
    std::vector<std::string> of(const std::string& who) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind(who + ".", 0) == 0) out.push_back(l.substr(who.size() + 1));
        return out;
    }
    void clear() { lines.clear(); }
};

class Recorder : public Behaviour {
public:
    CallLog* log = nullptr;
    std::string who;
    bool recordFrames = true;  // update/fixedUpdate/lateUpdate lines

    void awake() override { add("awake"); }
    void onEnable() override { add("onEnable"); }
    void start() override { add("start"); }
    void update() override {
        if (recordFrames) add("update");
    }
    void fixedUpdate() override {
        if (recordFrames) add("fixedUpdate");
    }
    void lateUpdate() override {
        if (recordFrames) add("lateUpdate");
    }
    void onDisable() override { add("onDisable"); }
    void onDestroy() override { add("onDestroy"); }

    // Overriding it takes the root motion over from the animator, as a game component would.
    void onAnimatorMove() override { add("onAnimatorMove"); }
    void onAnimatorIK(int layer) override { add("onAnimatorIK(" + std::to_string(layer) + ")"); }
    void onTriggerEnter(Collider& other) override {
        add("onTriggerEnter(" + other.gameObject().name() + ")");
    }
    void onTriggerStay(Collider& other) override { add("onTriggerStay(" + other.gameObject().name() + ")"); }
    void onTriggerExit(Collider& other) override { add("onTriggerExit(" + other.gameObject().name() + ")"); }
    void onCollisionEnter(const Collision& c) override {
        add("onCollisionEnter(" + c.gameObject->name() + ")");
    }
    void onCollisionExit(const Collision& c) override {
        add("onCollisionExit(" + c.gameObject->name() + ")");
    }

    // From the next frame on, a scheduled call logs "invoke" once a frame.
    void recordScheduledCalls() { invoke(&Recorder::scheduledCall, 0.f); }
    // A sequence logs "sequence" each time a one-frame wait resumes it, another "endOfFrame"
    // each time an end-of-frame wait does.
    void recordSequences() {
        startSequence(everyNextFrame());
        startSequence(everyEndOfFrame());
    }

private:
    void scheduledCall() {
        add("invoke");
        // Scheduled while the due calls run, it waits for the next frame.
        invoke(&Recorder::scheduledCall, 0.f);
    }
    Sequence everyNextFrame() {
        for (;;) {
            co_await nextFrame();
            add("sequence");
        }
    }
    Sequence everyEndOfFrame() {
        for (;;) {
            co_await endOfFrame();
            add("endOfFrame");
        }
    }
    void add(const std::string& what) {
        if (log) log->add((who.empty() ? gameObject().name() : who) + "." + what);
    }
};

// Logs "frame.input" (input latched), "frame.physicsStep" (once a fixed step, after the
// physics system), "frame.animate", "frame.render" and "frame.end".
class FrameRecorder : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Observers;
    explicit FrameRecorder(CallLog& log) : log_(log) {}
    void beginFrame() override { log_.add("frame.input"); }
    void fixedStep(double) override { log_.add("frame.physicsStep"); }
    void animate(double) override { log_.add("frame.animate"); }
    void render() override { log_.add("frame.render"); }
    void endFrame() override { log_.add("frame.end"); }

private:
    CallLog& log_;
};

}  // namespace bm::test
