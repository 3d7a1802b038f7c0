// Parameters, transitions and state changes of the animator, driven through engine frames.
#include "tests/engine/anim/AnimatorFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace bm::test;
using C = AnimatorCondition;

namespace {

// Drives animators through parameter writes, triggers, fades and exit times, and checks which
// state is current and how far it has played. Each test describes its states and transitions on
// the fixture's controller and passes it to the animator with use(). Parameters are then set
// between batches of frames, since transitions are decided while frames run, whereas play() and
// crossFade() act at once. Most timings are frame counts at 0.02 s, often chosen just before and
// just after the moment something should happen. Two tests also count warnings for names that do
// not resolve.
constexpr double kDt = 0.02;

struct AnimatorStateMachineTest : AnimatorFixture {};

}  // namespace

TEST_F(AnimatorStateMachineTest, DampedFloatApproachesWithoutOvershoot) {
    controller->addFloat("Forward");
    use();
    struct Case {
        float dampTime;
        float afterOneStepMin, afterOneStepMax;  // value after one 0.02 s step towards 1
    };
    // No damping must land on the target in one step. With a damping time of 0.1 s the first step
    // may cover 1% to 20% of the way, and with 0.5 s at most 2%.
    for (const Case& c : {Case{0.f, 1.f, 1.f}, Case{0.1f, 0.01f, 0.2f}, Case{0.5f, 0.f, 0.02f}}) {
        SCOPED_TRACE(c.dampTime);
        // The call without a damping time sets the value outright, so each case starts again from
        // 0.
        animator->setFloat("Forward", 0.f);
        animator->setFloat("Forward", 1.f, c.dampTime, 0.02f);
        const float first = animator->getFloat("Forward");
        EXPECT_GE(first, c.afterOneStepMin);
        EXPECT_LE(first, c.afterOneStepMax);
        float last = first;
        // 200 steps make 4 s, eight times the longest damping time, which is enough to come within
        // 0.001 of the target.
        for (int i = 0; i < 200; ++i) {
            animator->setFloat("Forward", 1.f, c.dampTime, 0.02f);
            const float v = animator->getFloat("Forward");
            EXPECT_GE(v, last);  // approaches monotonically
            EXPECT_LE(v, 1.f);   // never overshoots
            last = v;
        }
        EXPECT_NEAR(last, 1.f, 1e-3f);
    }
    // A 0.1 s damping is most of the way there after a few damping times, not long after.
    animator->setFloat("Forward", 0.f);
    for (int i = 0; i < 20; ++i) animator->setFloat("Forward", 1.f, 0.1f, 0.02f);  // 0.4 s
    EXPECT_GT(animator->getFloat("Forward"), 0.9f);
}

TEST_F(AnimatorStateMachineTest, TriggerIsConsumedOnceByTheTransitionThatUsesIt) {
    controller->addTrigger("Roll");
    controller->addState("Idle", makeClip("Idle", 1.f, true));
    controller->addState("Roll", makeClip("Roll", 0.5f, false));
    // With no fade, one frame is enough to change state and use up the trigger.
    controller->addTransition("Idle", "Roll", {.conditions = {C::isTrue("Roll")}, .duration = 0.f});
    // There is no condition here, only the end of the clip: Roll lasts 0.5 s, or 25 frames, so the
    // 30 run below carry it back to Idle.
    controller->addTransition("Roll", "Idle", {.exitTime = 1.f, .duration = 0.f});
    use();

    animator->setTrigger("Roll");
    frames(1, kDt);
    EXPECT_TRUE(animator->isName("Roll"));
    EXPECT_FALSE(animator->getTrigger("Roll"));
    frames(30, kDt);  // the roll ends and nothing sends it back
    EXPECT_TRUE(animator->isName("Idle"));
    // A trigger still set would start a second roll here.
    frames(30, kDt);
    EXPECT_TRUE(animator->isName("Idle"));

    // A reset trigger never fires.
    animator->setTrigger("Roll");
    animator->resetTrigger("Roll");
    frames(5, kDt);
    EXPECT_TRUE(animator->isName("Idle"));
}

TEST_F(AnimatorStateMachineTest, TriggerWaitsWhileAFadeRunsAndAnyStateSkipsItself) {
    controller->addTrigger("Swing");
    controller->addBool("Air");
    controller->addState("Ground", makeClip("Ground", 1.f, true));
    controller->addState("Air", makeClip("Air", 1.f, true));
    controller->addState("Swing", makeClip("Swing", 1.f, true));
    // This transition can start from any state but Swing itself, so it competes with the fade from
    // Ground to Air.
    controller->addAnyStateTransition("Swing", {.conditions = {C::isTrue("Swing")}, .duration = 0.f});
    controller->addTransition("Ground", "Air", {.conditions = {C::isTrue("Air")}, .duration = 0.2f});
    use();

    animator->setBool("Air", true);
    frames(1, kDt);
    // The checks below mean nothing unless a fade is running, so the test stops here if none is.
    // The fade takes 0.2 s, or 10 frames.
    ASSERT_TRUE(animator->isInTransition());
    animator->setTrigger("Swing");
    frames(1, kDt);
    EXPECT_TRUE(animator->isName("Air"));  // no transition starts during a fade
    EXPECT_TRUE(animator->getTrigger("Swing"));
    // Enough frames to finish the fade, after which the waiting trigger is taken up and consumed.
    frames(10, kDt);
    EXPECT_TRUE(animator->isName("Swing"));
    EXPECT_FALSE(animator->getTrigger("Swing"));

    // In Swing already: the any-state transition does not restart it, the trigger stays set.
    animator->setTrigger("Swing");
    const float before = animator->normalizedTime();
    frames(5, kDt);
    EXPECT_GT(animator->normalizedTime(), before);
    // A restart would have consumed the trigger, so finding it still set shows that the transition
    // was not taken.
    EXPECT_TRUE(animator->getTrigger("Swing"));
}

TEST_F(AnimatorStateMachineTest, ExitTimes) {
    controller->addBool("Go");
    controller->addState("Once", makeClip("Once", 1.f, false));
    controller->addState("Cycle", makeClip("Cycle", 1.f, true));
    controller->addState("End", makeClip("End", 1.f, false));
    // A clip that does not loop leaves from its exit time on.
    controller->addTransition("Once", "Cycle", {.exitTime = 0.9f, .duration = 0.f});
    // A loop below 1 is tried once per cycle, when its time passes the exit time.
    controller->addTransition("Cycle", "End",
                              {.conditions = {C::isTrue("Go")}, .exitTime = 0.5f, .duration = 0.f});
    use();

    // Go is not needed for this first exit. The exit time of 0.9 lies between the two checks at
    // 0.88 and 0.92 s.
    frames(44, kDt);  // 0.88 s
    EXPECT_TRUE(animator->isName("Once"));
    frames(2, kDt);  // 0.92 s
    EXPECT_TRUE(animator->isName("Cycle"));

    frames(30, kDt);  // 0.6 into Cycle: past 0.5 while Go was false
    animator->setBool("Go", true);
    frames(10, kDt);  // 0.8: Go holds, but the exit time was passed already in this cycle
    EXPECT_TRUE(animator->isName("Cycle"));
    // Cycle goes from about 0.8 to 1.6, so the exit time comes round again at 1.5, this time with
    // Go set.
    frames(40, kDt);  // passes 1.5
    EXPECT_TRUE(animator->isName("End"));
    // End was entered about 0.1 s ago. A value near 0.8 would mean that it had started as soon as
    // Go was set.
    EXPECT_LT(animator->normalizedTime(), 0.2f);
}

TEST_F(AnimatorStateMachineTest, ExitTimeOfALoopIsNotMissedWhenAFrameSpansCycles) {
    controller->addState("Cycle", makeClip("Cycle", 0.1f, true));
    controller->addState("End", makeClip("End", 1.f, false));
    controller->addTransition("Cycle", "End", {.exitTime = 0.5f, .duration = 0.f});
    use();
    // The frame goes from 0 to 3.5 cycles and passes the exit time at 0.5, 1.5 and 2.5 on the way,
    // so the transition must be found from the whole span.
    frames(1, 0.35);  // 3.5 cycles in one frame
    EXPECT_TRUE(animator->isName("End"));
}

TEST_F(AnimatorStateMachineTest, CrossFadeSwitchesAtOnceWithZeroFadeAndBlendsOtherwise) {
    controller->addState("A", makeClip("A", 1.f, true));
    controller->addState("B", makeClip("B", 1.f, true));
    controller->addState("C", makeClip("C", 1.f, true));
    use();
    frames(10, kDt);

    // No frame runs between this call and the checks, so the switch has to happen inside
    // crossFade.
    animator->crossFade("B", 0.f);
    EXPECT_TRUE(animator->isName("B"));
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.f);

    animator->crossFade("C", 0.1f);
    EXPECT_TRUE(animator->isName("C"));  // the state being faded into
    EXPECT_TRUE(animator->isInTransition());
    // The fade lasts 5 frames, so it is still running after 4 and over after 6.
    frames(4, kDt);
    EXPECT_TRUE(animator->isInTransition());
    frames(2, kDt);
    EXPECT_FALSE(animator->isInTransition());
    // The new state's clock runs from the start of the fade, not from its end: 6 frames of 0.02 s
    // make 0.12.
    EXPECT_NEAR(animator->normalizedTime(), 0.12f, 1e-4f);

    // play() without a time lets a playing state go on; with a time it restarts.
    animator->play("C");
    EXPECT_NEAR(animator->normalizedTime(), 0.12f, 1e-4f);
    animator->play("C", 0, 0.f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.f);
}

TEST_F(AnimatorStateMachineTest, AdvancesByScaledTimeAndSpeedAndStopsWhenDisabled) {
    controller->addState("A", makeClip("A", 1.f, true));
    use();
    frames(10, kDt);
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
    animator->speed = 2.f;
    frames(10, kDt);
    // Ten frames are 0.2 s, doubled by the speed to 0.4 and added to the 0.2 already played.
    EXPECT_NEAR(animator->normalizedTime(), 0.6f, 1e-4f);
    Time::setTimeScale(0.f);
    frames(10, kDt);
    EXPECT_NEAR(animator->normalizedTime(), 0.6f, 1e-4f);
    Time::setTimeScale(0.5f);
    frames(10, kDt);
    // Time scale and speed multiply: 0.2 s * 0.5 * 2 adds 0.2.
    EXPECT_NEAR(animator->normalizedTime(), 0.8f, 1e-4f);
    Time::setTimeScale(1.f);
    animator->setEnabled(false);
    frames(10, kDt);
    EXPECT_NEAR(animator->normalizedTime(), 0.8f, 1e-4f);
    // Deactivated before the animator is enabled again, so the next frames test an enabled
    // animator on an inactive object.
    actor->setActive(false);
    animator->setEnabled(true);
    frames(10, kDt);
    EXPECT_NEAR(animator->normalizedTime(), 0.8f, 1e-4f);
    actor->setActive(true);
    frames(10, kDt);
    // The clock resumes where it stopped, at 0.8, and gains 0.4; the time spent disabled or
    // inactive is not made up.
    EXPECT_NEAR(animator->normalizedTime(), 1.2f, 1e-4f);  // loops count past 1
}

TEST_F(AnimatorStateMachineTest, BadNamesAreLoggedOnceAndIgnored) {
    controller->addFloat("Forward");
    controller->addBool("OnGround");
    controller->addState("Grounded", makeClip("Grounded", 1.f, true));
    controller->addTransition("Grounded", "Nowhere", {});  // unknown state
    controller->addTransition("Grounded", "Grounded",
                              {.conditions = {C::isTrue("Nope")}});  // unknown parameter
    controller->addTransition("Grounded", "Grounded",
                              {.conditions = {C::greater("OnGround", 0.f)}});  // wrong test
    use();
    // Created after the transitions were added, so the counts below cover only what the animators
    // report.
    LoggedWarnings warnings;
    // A second animator sharing the controller reports nothing new.
    auto& other = GameObject::create("Other").addComponent<Animator>();
    other.setController(controller);
    for (Animator* a : {animator, &other}) {
        // Two animators with three rounds each make six bad calls of every kind, yet one warning
        // per kind is expected. The same unknown state is reported separately for play and
        // crossFade.
        for (int i = 0; i < 3; ++i) {
            a->setFloat("Fast", 1.f);
            a->setTrigger("Forward");  // a float, not a trigger
            a->play("Flying");
            a->crossFade("Flying", 0.f);
            // Reading an unknown parameter still returns a usable value, false.
            EXPECT_FALSE(a->getBool("Missing"));
        }
    }
    frames(3, kDt);
    EXPECT_TRUE(animator->isName("Grounded"));
    EXPECT_EQ(warnings.count("\"Fast\""), 1);
    EXPECT_EQ(warnings.count("\"Forward\""), 1);
    EXPECT_EQ(warnings.count("play names no state \"Flying\""), 1);
    EXPECT_EQ(warnings.count("crossFade names no state \"Flying\""), 1);
    EXPECT_EQ(warnings.count("\"Missing\""), 1);

    // Without a controller: logged once too, and nothing breaks.
    Animator& bare = GameObject::create("Bare").addComponent<Animator>();
    // Three calls and two frames without a controller share a single warning, and the state name
    // stays empty.
    for (int i = 0; i < 3; ++i) bare.play("Grounded");
    frames(2, kDt);
    EXPECT_EQ(warnings.count("has no controller"), 1);
    EXPECT_EQ(bare.currentStateName(), "");
}

TEST_F(AnimatorStateMachineTest, ControllerLeavesOutTransitionsWithBadNames) {
    // Here the capture starts before the controller is built, because bad names are reported as
    // the transitions are added.
    LoggedWarnings warnings;
    controller->addBool("OnGround");
    controller->addState("Grounded", makeClip("Grounded", 1.f, true));
    controller->addState("Airborne", makeClip("Airborne", 1.f, true));
    controller->addTransition("Grounded", "Airborne",
                              {.conditions = {C::isFalse("OnGround")}, .duration = 0.f});
    controller->addTransition("Grounded", "Nowhere", {});
    controller->addAnyStateTransition("Airborne", {.conditions = {C::isTrue("Typo")}});
    EXPECT_EQ(warnings.count("\"Nowhere\""), 1);
    EXPECT_EQ(warnings.count("\"Typo\""), 1);
    // Only the transition to Airborne is left. The size is asserted first because the behaviour
    // below depends on that one transition.
    ASSERT_EQ(controller->layers()[0].states[0].transitions.size(), 1u);
    EXPECT_TRUE(controller->layers()[0].anyStateTransitions.empty());
    use();
    // Set before any frame runs: the remaining transition fires when OnGround is false and would
    // leave Grounded straight away.
    animator->setBool("OnGround", true);
    frames(3, kDt);
    EXPECT_TRUE(animator->isName("Grounded"));
    animator->setBool("OnGround", false);
    frames(1, kDt);
    EXPECT_TRUE(animator->isName("Airborne"));
}
