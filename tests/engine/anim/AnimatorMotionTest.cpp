// What the animator produces: events, root motion, bone poses and IK.
#include "tests/engine/anim/AnimatorFixture.h"

using namespace bm;
using namespace bm::test;

namespace {

// Plays small hand-made clips on the fixture's actor and checks what comes out of each frame:
// messages, movement deltas, bone rotations and a limb turned towards a target. A test fills the
// shared controller, hands it over with use(), then advances time and reads the animator or the
// actor's transform. Small behaviours on the same actor receive the animator's callbacks, and
// their presence or settings change the outcome. Expected values follow from clip length, time
// step and playback speed.
constexpr double kDt = 0.02;

struct AnimatorMotionTest : AnimatorFixture {
    EventCounter* counter = nullptr;
    // The base constructor has already loaded the scene, so actor exists by the time the counter
    // is added to it.
    AnimatorMotionTest() { counter = &actor->addComponent<EventCounter>(); }
};

// Takes the root motion over, like a character that turns it into velocity.
class MotionTaker : public Behaviour {
public:
    Vec3 seen{0.f};
    int calls = 0;
    void onAnimatorMove() override {
        // deltaPosition covers the current update only, so the sum over the calls is the whole
        // distance travelled.
        seen += getComponent<Animator>()->deltaPosition();
        ++calls;
    }
};

// Points the right hand at a target during the IK pass.
class HandAimer : public Behaviour {
public:
    Vec3 target{0.f};
    float weight = 1.f;
    bool active = true;
    void onAnimatorIK(int layer) override {
        // Returning without setting a goal is what lets a test see the limb drop back to its pose.
        // The layer check keeps the goal from being set again for other layers.
        if (!active || layer != 0) return;
        auto* a = getComponent<Animator>();
        a->setIKPosition(AvatarIKGoal::RightHand, target);
        a->setIKPositionWeight(AvatarIKGoal::RightHand, weight);
    }
};

}  // namespace

TEST_F(AnimatorMotionTest, EventsFireOncePerCycleWhateverTheFrameLength) {
    auto loop = makeClip("Run", 1.f, true);
    loop->events = {{0.f, "Step"}, {0.5f, "Hit"}};
    controller->addState("Run", loop);
    use();
    struct Case {
        double dt;
        int frames;  // 1.9 s of play either way
    };
    // The steps run from a small fraction of a cycle to nearly two cycles at once. With 0.95 s,
    // the first frame covers the events at 0 and 0.5 and the second those at 1 and 1.5; with 1.9
    // s, a single frame must deliver all four.
    for (const Case& c : {Case{0.02, 95}, Case{0.1, 19}, Case{0.38, 5}, Case{0.95, 2}, Case{1.9, 1}}) {
        SCOPED_TRACE(c.dt);
        animator->play("Run", 0, 0.f);
        // Cleared after play() and before the frames, so counts from the previous case are dropped
        // and the event at time 0 has to come from the frames below.
        counter->steps = counter->hits = 0;
        frames(c.frames, c.dt);
        // 1.9 cycles: two starts (time 0 and 1) and two middles (0.5 and 1.5).
        EXPECT_EQ(counter->steps, 2);
        EXPECT_EQ(counter->hits, 2);
    }
}

TEST_F(AnimatorMotionTest, EventAtTheEndOfALoopFiresOnceAtTheWrap) {
    auto loop = makeClip("Run", 0.3f, true);
    // Event times are fractions of the clip, not seconds: 1 is the end of the 0.3 s loop, the same
    // instant as the start of the next cycle, and must not count twice.
    loop->events = {{1.f, "Step"}};
    controller->addState("Run", loop);
    use();
    frames(14, kDt);  // 0.93 cycles
    EXPECT_EQ(counter->steps, 0);
    frames(2, kDt);  // 1.07: past the first wrap
    EXPECT_EQ(counter->steps, 1);
    frames(13, kDt);  // 1.93
    EXPECT_EQ(counter->steps, 1);
    frames(2, kDt);  // 2.07
    EXPECT_EQ(counter->steps, 2);
}

TEST_F(AnimatorMotionTest, EventOfAClipThatDoesNotLoopFiresOnlyOnce) {
    auto kick = makeClip("Kick", 0.5f, false);
    kick->events = {{0.4f, "Hit"}};
    controller->addState("Kick", kick);
    use();
    // Two seconds is four times the clip's length, so the time spent held at the end is covered as
    // well.
    frames(100, kDt);
    EXPECT_EQ(counter->hits, 1);
    animator->play("Kick", 0, 0.f);  // replayed from the start: once more
    frames(100, kDt);
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(AnimatorMotionTest, RootMotionDeltaOfACurveFollowsTheObjectsFacingAndSpeed) {
    auto walk = makeClip("Walk", 1.f, true);
    walk->rootCurve = {{0.f, {0, 0, 0}, 0.f}, {1.f, {0, 0, 2}, 90.f}};  // 2 m and a quarter turn a cycle
    controller->addState("Walk", walk);
    auto straight = makeClip("Straight", 1.f, true);
    // The first half covers 1.5 m and the second only 0.5 m. The uneven pace shows whether each
    // side of the wrap is measured on its own part of the curve.
    straight->rootCurve = {{0.f, {0, 0, 0}, 0.f}, {0.5f, {0, 0, 1.5f}, 0.f}, {1.f, {0, 0, 2}, 0.f}};
    controller->addState("Straight", straight);
    use();
    animator->applyRootMotion = false;
    actor->transform().setRotation(Quaternion::euler(0, 90, 0));  // facing +x

    frames(1, 0.25);
    // A quarter of the cycle gives 0.5 m along the curve's z and 22.5 degrees of turn. The actor
    // faces +x, so the movement appears on the world x axis.
    EXPECT_NEAR(animator->deltaPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(animator->deltaPosition().z, 0.f, 1e-4f);
    EXPECT_NEAR(Quaternion::angle(animator->deltaRotation(), Quaternion::identity), 22.5f, 1e-2f);
    EXPECT_EQ(actor->transform().position(), Vec3(0.f));  // root motion off

    animator->speed = 2.f;
    frames(1, 0.25);
    // Double speed makes 0.25 s cover half a cycle, hence 1 m. Only the length is compared,
    // because this curve also turns.
    EXPECT_NEAR(Vector3::magnitude(animator->deltaPosition()), 1.f, 1e-4f);

    // Across the wrap of the loop the cycle's motion carries on, it does not jump back.
    animator->speed = 1.f;
    animator->play("Straight", 0, 0.9f);
    frames(1, 0.2);  // 0.9 -> 1.0 covers 0.1 m, 0.0 -> 0.1 covers 0.3 m
    // Subtracting the curve positions directly would give 0.3 - 1.9 = -1.6 m, a jump backwards.
    EXPECT_NEAR(Vector3::magnitude(animator->deltaPosition()), 0.4f, 2e-3f);
}

TEST_F(AnimatorMotionTest, AnimatorMovesTheObjectUnlessABehaviourTakesTheMotion) {
    auto walk = makeClip("Walk", 1.f, true);
    walk->rootCurve = {{0.f, {0, 0, 0}, 0.f}, {1.f, {0, 0, 2}, 0.f}};
    controller->addState("Walk", walk);
    use();
    frames(25, kDt);  // 0.5 s: 1 m
    EXPECT_NEAR(actor->transform().position().z, 1.f, 1e-3f);

    auto& taker = actor->addComponent<MotionTaker>();
    frames(25, kDt);
    // The actor stays at the 1 m it had reached, while the behaviour collects the next metre, with
    // one call per frame.
    EXPECT_NEAR(actor->transform().position().z, 1.f, 1e-3f);  // left to the behaviour
    EXPECT_NEAR(taker.seen.z, 1.f, 1e-3f);
    EXPECT_EQ(taker.calls, 25);

    // At time scale 0 the update still runs, but nothing moves.
    Time::setTimeScale(0.f);
    taker.seen = Vec3(0.f);
    frames(10, kDt);
    EXPECT_EQ(taker.seen, Vec3(0.f));
    // The time scale is global state, so it is put back for whatever runs next.
    Time::setTimeScale(1.f);
}

TEST_F(AnimatorMotionTest, VelocityRootMotionFollowsParameters) {
    controller->addFloat("Forward");
    controller->addFloat("Turn");
    auto run = makeClip("Run", 0.8f, true);
    // The velocity is worked out from the parameters as they stand, in metres and degrees per
    // second, so changing a parameter changes the motion without another clip.
    run->rootVelocity = [](const Animator& a) {
        return RootVelocity{{0, 0, 4.f * a.getFloat("Forward")}, 180.f * a.getFloat("Turn")};
    };
    controller->addState("Run", run);
    use();
    animator->applyRootMotion = false;
    struct Case {
        float forward, turn, speed;
    };
    for (const Case& c :
         {Case{1.f, 0.f, 1.f}, Case{0.5f, 0.f, 1.f}, Case{0.5f, 0.f, 2.f}, Case{0.f, 1.f, 1.f}}) {
        animator->setFloat("Forward", c.forward);
        animator->setFloat("Turn", c.turn);
        animator->speed = c.speed;
        frames(1, 0.1);
        // For forward 0.5 at playback speed 2, a 0.1 s frame gives 4 * 0.5 * 2 * 0.1 = 0.4 m.
        EXPECT_NEAR(animator->deltaPosition().z, 4.f * c.forward * c.speed * 0.1f, 1e-4f);
        EXPECT_NEAR(Quaternion::angle(animator->deltaRotation(), Quaternion::identity),
                    18.f * c.turn * c.speed, 1e-2f);
    }
}

TEST_F(AnimatorMotionTest, BonesFollowTheCurrentStateAndBlendDuringAFade) {
    auto& arm = GameObject::create("RightArm");
    arm.transform().setParent(&actor->transform());
    auto raise = makeClip("Raise", 1.f, false);
    // The track finds its object by name. Both keys hold the same 90 degrees, so any angle in
    // between can only come from the fade.
    raise->bones = {{"RightArm", {{0.f, Quaternion::euler(0, 0, 90)}, {1.f, Quaternion::euler(0, 0, 90)}}}};
    controller->addState("Idle", makeClip("Idle", 1.f, true));  // leaves the arm at rest
    controller->addState("Raise", raise);
    use();
    frames(1, kDt);
    EXPECT_NEAR(Quaternion::angle(arm.transform().localRotation(), Quaternion::identity), 0.f, 1e-3f);

    animator->crossFade("Raise", 0.2f);
    frames(5, kDt);  // half way through the fade
    EXPECT_NEAR(Quaternion::angle(arm.transform().localRotation(), Quaternion::identity), 45.f, 0.5f);
    frames(10, kDt);
    EXPECT_NEAR(Quaternion::angle(arm.transform().localRotation(), Quaternion::euler(0, 0, 90)), 0.f, 1e-2f);
    EXPECT_EQ(animator->boneTransform("RightArm"), &arm.transform());

    animator->crossFade("Idle", 0.f);
    frames(1, kDt);
    // Idle has no track for the arm, so it must return to its rest rotation instead of keeping the
    // last one Raise wrote.
    EXPECT_NEAR(Quaternion::angle(arm.transform().localRotation(), Quaternion::identity), 0.f, 1e-3f);
}

TEST_F(AnimatorMotionTest, IKGoalTurnsTheLimbByItsWeightAndOnlyWhileSet) {
    auto& arm = GameObject::create("RightArm");
    arm.transform().setParent(&actor->transform());
    arm.transform().setLocalPosition({0.3f, 1.4f, 0.f});
    auto& aimer = actor->addComponent<HandAimer>();
    aimer.target = arm.transform().position() + Vec3(0, 0, 1);  // straight ahead of the shoulder
    // The limb is taken to point along its local down axis, so an unrotated arm measures 90
    // degrees from forward.
    auto armAngleFromForward = [&] {
        return Vector3::angle(arm.transform().rotation() * Vector3::down, Vector3::forward);
    };

    for (bool ikPass : {false, true}) {
        // Each pass swaps in a fresh controller that differs only in ikPass. Without the pass, the
        // goals must have no effect at any weight.
        controller = std::make_shared<AnimatorController>("IK", LayerDef{.ikPass = ikPass});
        controller->addState("Idle", makeClip("Idle", 1.f, true));
        use();
        animator->ikLimbs[static_cast<size_t>(AvatarIKGoal::RightHand)] = "RightArm";
        struct Case {
            float weight, angle;  // hanging down is 90 degrees from forward
        };
        // The weight moves the limb part of the way from its pose to the target: at 0.5 the 90
        // degrees shrink to 45.
        for (const Case& c : {Case{1.f, 0.f}, Case{0.5f, 45.f}, Case{0.f, 90.f}}) {
            SCOPED_TRACE(c.weight);
            aimer.weight = c.weight;
            frames(1, kDt);
            EXPECT_NEAR(armAngleFromForward(), ikPass ? c.angle : 90.f, 0.1f);
        }
    }
    // Goals hold only while a behaviour sets them: the limb falls back to its pose.
    aimer.weight = 1.f;
    // The loop ended with the ikPass controller in place, and the checks from here on rely on it.
    frames(1, kDt);
    EXPECT_NEAR(armAngleFromForward(), 0.f, 0.1f);
    aimer.active = false;
    frames(1, kDt);
    EXPECT_NEAR(armAngleFromForward(), 90.f, 0.1f);
    EXPECT_FLOAT_EQ(animator->getIKPositionWeight(AvatarIKGoal::RightHand), 0.f);
}
