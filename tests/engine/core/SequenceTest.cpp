/*
 * Checks sequences, coroutines that a behaviour starts and the engine resumes at set points of
 * later frames. Waiter offers one sequence per kind of wait, and each leaves named marks with the
 * unscaled time it got there; tests start one, step the engine and read the marks with at().
 * Unscaled time is used so that a wait in scaled time can be measured while the time scale
 * changes. Sequences belong to their behaviour: deactivating or destroying its object ends them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Records the moments (unscaled time) at which each step of its sequences is reached.
class Waiter : public Behaviour {
public:
    std::vector<std::pair<std::string, double>> marks;
    bool flag = false;

    void mark(const std::string& what) { marks.emplace_back(what, Time::realtimeSinceStartup()); }

    Sequence scaled(double s) {
        mark("begin");
        co_await waitSeconds(s);
        mark("scaled");
    }
    Sequence real(double s) {
        co_await waitRealtime(s);
        mark("real");
    }
    Sequence frames() {
        mark("f0");
        co_await nextFrame();
        mark("f1");
        co_await endOfFrame();
        mark("eof");
    }
    Sequence until() {
        co_await waitUntil([this] { return flag; });
        mark("until");
    }
    Sequence child() {
        co_await waitSeconds(0.5);
        mark("child");
    }
    Sequence parent() {
        mark("parent-begin");
        co_await child();
        mark("parent-end");
    }
    Sequence throws() {
        co_await nextFrame();
        // Comes after a wait, so the exception escapes while a frame is resuming the sequence and
        // not from startSequence.
        throw std::runtime_error("boom");
    }
    double at(const std::string& what) const {
        // Gives the time of the first mark with this name, or -1 if there is none; a later mark of
        // the same name stays hidden.
        for (auto& [w, t] : marks)
            if (w == what) return t;
        return -1;
    }
};

struct SequenceTest : testing::Test {
    Engine engine;
    Waiter* w = nullptr;
    GameObject* o = nullptr;
    void SetUp() override {
        engine.scenes().addToBuild("S", [this](Scene& s) {
            o = &s.createGameObject("W");
            w = &o->addComponent<Waiter>();
        });
        engine.scenes().loadScene(0);
    }
};

}  // namespace

TEST_F(SequenceTest, ScaledWaitFollowsTimeScaleAndStallsAtZero) {
    w->startSequence(w->scaled(1.0));
    EXPECT_EQ(w->marks.size(), 1u);  // runs at once up to the first wait
    Time::setTimeScale(0.f);
    engine.run(120, kDt);
    EXPECT_EQ(w->at("scaled"), -1);
    Time::setTimeScale(0.5f);
    engine.run(150, kDt);                              // 2.5 s of real time = 1.25 s scaled
    // 120 frames at scale 0 take 2 s and add nothing; the 1 s wait then needs 2 s at half speed,
    // so the mark falls near 4 s. The run lasts 4.5 s to leave room.
    EXPECT_NEAR(w->at("scaled"), 2.0 + 2.0, 2 * kDt);  // 2 s at scale 0, then 2 s at half speed
}

TEST_F(SequenceTest, RealtimeWaitIgnoresTimeScale) {
    Time::setTimeScale(0.f);
    w->startSequence(w->real(0.5));
    engine.run(40, kDt);
    EXPECT_NEAR(w->at("real"), 0.5, kDt);
}

TEST_F(SequenceTest, FrameWaitsResumeAtTheirPoints) {
    w->startSequence(w->frames());
    engine.frame(kDt);
    // nextFrame waited from outside a frame, so it resumes in the first frame; endOfFrame in the same.
    EXPECT_EQ(w->marks.size(), 3u);
    EXPECT_EQ(w->at("f1"), w->at("eof"));
}

TEST_F(SequenceTest, WaitUntilChecksEveryFrame) {
    w->startSequence(w->until());
    engine.run(10, kDt);
    EXPECT_EQ(w->at("until"), -1);
    w->flag = true;
    engine.frame(kDt);
    EXPECT_NE(w->at("until"), -1);
}

TEST_F(SequenceTest, NestedSequenceResumesParentWhenDone) {
    w->startSequence(w->parent());
    engine.run(40, kDt);
    EXPECT_NEAR(w->at("child"), 0.5, kDt);
    // Equal to the last digit: the parent goes on in the same frame in which the child ends.
    EXPECT_EQ(w->at("child"), w->at("parent-end"));
}

TEST_F(SequenceTest, StopsOnDeactivationAndDoesNotRestartByItself) {
    w->startSequence(w->scaled(1.0));
    // Half of the 1 s wait. The 60 frames after reactivation would complete it, had it been kept.
    engine.run(30, kDt);
    o->setActive(false);
    EXPECT_EQ(engine.sequences().count(), 0u);
    o->setActive(true);
    engine.run(60, kDt);
    EXPECT_EQ(w->at("scaled"), -1);
    // Disabling the behaviour alone keeps its sequences running.
    w->startSequence(w->scaled(0.5));
    w->setEnabled(false);
    engine.run(40, kDt);
    EXPECT_NE(w->at("scaled"), -1);
}

TEST_F(SequenceTest, StopOneAndAllAndCannotStartInactive) {
    auto a = w->startSequence(w->scaled(0.2));
    w->startSequence(w->real(0.2));
    w->stopSequence(a);
    // 20 frames are about 0.33 s, well past both 0.2 s waits, so a missing mark means the sequence
    // was stopped and not merely late.
    engine.run(20, kDt);
    EXPECT_EQ(w->at("scaled"), -1);
    EXPECT_NE(w->at("real"), -1);
    w->startSequence(w->scaled(0.2));
    w->stopAllSequences();
    engine.run(20, kDt);
    EXPECT_EQ(w->at("scaled"), -1);
    o->setActive(false);
    // On an inactive object the returned handle tests false and nothing is started.
    EXPECT_FALSE(w->startSequence(w->scaled(0.1)));
}

TEST_F(SequenceTest, DestroyedOwnerEndsItsSequences) {
    w->startSequence(w->scaled(1.0));
    // Outside a frame this acts at once, so the count is zero before another frame runs.
    destroy(*o);
    EXPECT_EQ(engine.sequences().count(), 0u);
    engine.run(90, kDt);  // nothing resumes into the freed behaviour
}

TEST_F(SequenceTest, ExceptionEndsOnlyThatSequence) {
    w->startSequence(w->throws());
    w->startSequence(w->real(0.1));
    engine.run(10, kDt);
    EXPECT_NE(w->at("real"), -1);
    // One sequence ended by throwing, the other by finishing its 0.1 s wait within the ten frames;
    // neither stays on the list.
    EXPECT_EQ(engine.sequences().count(), 0u);
}
