/*
 * Checks the tween kit from its easing curves up to tweens running on transforms, materials and
 * images. A call such as moveTo() starts a tween and returns a handle for setting its options or
 * ending it; the engine's TweenSystem then moves the target on as frames run. The fixture steps
 * 0.1 s a frame, so five frames are half of a one-second tween. The time scale is global, and the
 * tests that change it set it back to 1 at their end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "kits/tween/TweenSystem.h"
#include "kits/tween/Tweens.h"
#include "kits/uiextras/ScalePulse.h"
#include "tests/support/ExpectNear.h"

using namespace bm;
using namespace bm::tween;
using bm::test::expectNear;

namespace {

// One live object in an engine with the game's systems, stepped 0.1 s a frame.
struct TweenWorld : ::testing::Test {
    Engine engine;
    GameObject* thing = nullptr;
    // The systems are installed before the scene loads. Loading runs the build callback, which
    // fills in thing; until then it is null and tr() must not be used.
    void SetUp() override {
        installEngineSystems(engine);
        engine.scenes().addToBuild("Tweens", [this](Scene& s) { thing = &s.createGameObject("Thing"); });
        engine.scenes().loadScene(0);
    }
    void frames(int n) { engine.run(n, 0.1); }
    Transform& tr() { return thing->transform(); }
};

}  // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneAndNeverBack) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InExpo, Ease::OutExpo,
                   Ease::InOutSine}) {
        EXPECT_EQ(evaluate(e, 0.f), 0.f);
        EXPECT_EQ(evaluate(e, 1.f), 1.f);
        // Progress outside 0 to 1 is held at the ends, and a value that is not a number counts as
        // the start.
        EXPECT_EQ(evaluate(e, -2.f), 0.f);
        EXPECT_EQ(evaluate(e, 7.f), 1.f);
        EXPECT_EQ(evaluate(e, std::nanf("")), 0.f);
        float last = 0.f;
        for (int i = 1; i <= 100; ++i) {
            const float v = evaluate(e, i / 100.f);
            // The small slack allows for float rounding between neighbouring steps.
            EXPECT_GE(v, last - 1e-6f) << static_cast<int>(e) << " at " << i;
            last = v;
        }
    }
    // The default is out-quad: 1 - (1 - 0.5)^2 = 0.75. In-expo gives 2^(10 * (0.5 - 1)) = 2^-5 =
    // 1/32.
    EXPECT_FLOAT_EQ(evaluate(kDefaultEase, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(evaluate(Ease::InExpo, 0.5f), 1.f / 32.f);
}

TEST_F(TweenWorld, MoveRunsItsDurationAlongTheDefaultEaseAndCompletesOnce) {
    int completed = 0;
    TweenHandle h = moveTo(tr(), Vec3(10.f, 0.f, 0.f), 1.f).onComplete([&] { ++completed; });
    EXPECT_TRUE(h.isActive());
    frames(5);
    expectNear(tr().position(), Vec3(7.5f, 0.f, 0.f));  // out-quad at half time
    frames(5);
    expectNear(tr().position(), Vec3(10.f, 0.f, 0.f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.isActive());
    // Runs on past the end to show that the callback does not fire again and that the system has
    // dropped the tween.
    frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::current()->count(), 0);
}

TEST_F(TweenWorld, DelayHoldsTheTargetAndTheStartIsTakenWhenItEnds) {
    // The returned handle is thrown away at once; the tween runs on without it.
    moveLocalTo(tr(), Vec3(0.f, 4.f, 0.f), 1.f).setDelay(0.5f).setEase(Ease::Linear);
    frames(4);
    expectNear(tr().localPosition(), Vec3(0.f));
    tr().setLocalPosition(Vec3(0.f, 2.f, 0.f));  // moved by something else during the delay
    frames(2);                                   // 0.1 s past the delay
    // Starts from the 2 set during the delay, not from the 0 at the call: 2 + (4 - 2) * 0.1 = 2.2.
    expectNear(tr().localPosition(), Vec3(0.f, 2.2f, 0.f));
    frames(10);
    expectNear(tr().localPosition(), Vec3(0.f, 4.f, 0.f));
}

TEST_F(TweenWorld, ScaledTweensHoldAtTimeScaleZeroAndUnscaledOnesRunOn) {
    Transform& other = engine.scenes().activeScene().createGameObject("Other").transform();
    moveTo(tr(), Vec3(1.f, 0.f, 0.f), 1.f).setEase(Ease::Linear);
    moveTo(other, Vec3(1.f, 0.f, 0.f), 1.f).setEase(Ease::Linear).setUnscaledTime();
    Time::setTimeScale(0.f);
    frames(5);
    expectNear(tr().position(), Vec3(0.f));
    expectNear(other.position(), Vec3(0.5f, 0.f, 0.f));
    Time::setTimeScale(0.5f);  // slow motion: half speed
    frames(2);
    // Two frames at half speed are 2 * 0.1 * 0.5 = 0.1 s of scaled time; the five frames at scale
    // zero added nothing.
    expectNear(tr().position(), Vec3(0.1f, 0.f, 0.f));
    Time::setTimeScale(1.f);
}

TEST_F(TweenWorld, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    int completed = 0;
    TweenHandle h = moveTo(tr(), Vec3(5.f), 1.f).onComplete([&] { ++completed; });
    // A second tween on the same target, so that the final count of 0 covers both. Ending this way
    // does not call onComplete.
    lookAt(tr(), Vec3(0.f, 0.f, 9.f), 1.f);
    frames(2);
    destroy(*thing);
    frames(20);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenSystem::current()->count(), 0);
}

TEST_F(TweenWorld, KillStopsWhereItIsOrJumpsToTheEnd) {
    int completed = 0;
    TweenHandle h =
        moveTo(tr(), Vec3(10.f, 0.f, 0.f), 1.f).setEase(Ease::Linear).onComplete([&] { ++completed; });
    frames(3);
    // Without an argument the target stays at 3, where three linear frames left it, and the
    // callback is not called. With true, below, it jumps to the goal and the callback runs.
    h.kill();
    frames(5);
    expectNear(tr().position(), Vec3(3.f, 0.f, 0.f));
    EXPECT_EQ(completed, 0);

    TweenHandle k = moveTo(tr(), Vec3(0.f, 0.f, 8.f), 1.f).onComplete([&] { ++completed; });
    frames(1);
    k.kill(true);
    expectNear(tr().position(), Vec3(0.f, 0.f, 8.f));
    EXPECT_EQ(completed, 1);
    k.kill(true);  // already over: nothing happens
    EXPECT_EQ(completed, 1);

    scaleTo(tr(), Vec3(2.f), 1.f);
    moveTo(tr(), Vec3(1.f), 1.f);
    // Counts the two tweens just started, of different sorts but on one transform; the killed ones
    // are no longer among them.
    EXPECT_EQ(killTweensOf(tr()), 2);
    EXPECT_EQ(TweenHandle().isActive(), false);
}

TEST_F(TweenWorld, LookAtFacesThePointFreelyOrUprightAndIgnoresAPointOnItself) {
    lookAt(tr(), Vec3(10.f, 10.f, 0.f), 0.4f);
    frames(4);
    expectNear(tr().forward(), glm::normalize(Vec3(1.f, 1.f, 0.f)));

    tr().setRotation(Quat(1.f, 0.f, 0.f, 0.f));
    // With the Y constraint the height of 30 is ignored: the direction (-5, 30, 0) becomes (-5, 0,
    // 0), so the object turns to -x and stays upright.
    lookAt(tr(), Vec3(-5.f, 30.f, 0.f), 0.2f, AxisConstraint::Y);
    frames(2);
    expectNear(tr().forward(), Vec3(-1.f, 0.f, 0.f));
    expectNear(tr().up(), Vec3(0.f, 1.f, 0.f));

    const Quat before = tr().rotation();
    // The direction to its own position has no length, and normalising it would give values that
    // are not numbers; the rotation has to stay as it was.
    lookAt(tr(), tr().position(), 0.2f);
    frames(3);
    const Quat after = tr().rotation();
    // Compared by the absolute dot product, since q and -q are the same rotation.
    EXPECT_NEAR(std::fabs(glm::dot(before, after)), 1.f, 1e-5f);
    EXPECT_FALSE(std::isnan(after.x));
}

TEST_F(TweenWorld, FadesAMaterialWithTheExponentialEaseInAndAGraphic) {
    auto material = Material::make(ShaderKind::Unlit, Vec4(1.f, 0.5f, 0.2f, 1.f));
    fadeTo(material, 0.f, 1.f).setEase(Ease::InExpo);
    frames(5);
    EXPECT_NEAR(material->color().w, 1.f - 1.f / 32.f, 1e-4f);  // hardly faded at half time
    EXPECT_FLOAT_EQ(material->color().x, 1.f);
    frames(5);
    EXPECT_FLOAT_EQ(material->color().w, 0.f);

    auto dropped = Material::make();
    fadeTo(dropped, 0.f, 1.f);
    // The tween does not keep the material alive, so dropping the last owner here is enough to end
    // it.
    dropped.reset();  // nothing holds it any more: the tween ends
    frames(1);
    EXPECT_EQ(TweenSystem::current()->count(), 0);

    auto& image = thing->addComponent<Image>();
    fadeTo(image, 0.25f, 0.5f).setEase(Ease::Linear);
    frames(5);
    EXPECT_FLOAT_EQ(image.color.w, 0.25f);
}

TEST_F(TweenWorld, YoyoLoopsGoThereAndBackAndAPulseRestsWhenDisabled) {
    // Each way counts as one loop of 0.5 s: the scale goes from 1 to 2 in the first and back to 1
    // in the second.
    scaleTo(tr(), Vec3(2.f), 0.5f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    frames(5);
    expectNear(tr().localScale(), Vec3(2.f));
    frames(5);
    expectNear(tr().localScale(), Vec3(1.f));  // an even yoyo ends where it began

    auto& pulse = thing->addComponent<uiextras::ScalePulse>();
    Time::setTimeScale(0.f);  // behind a pause the pulse goes on
    frames(3);
    EXPECT_TRUE(pulse.pulsing());
    EXPECT_GT(tr().localScale().x, 1.01f);
    // Switching off in mid-pulse has to restore the resting scale, or the object would stay
    // enlarged.
    pulse.setEnabled(false);
    EXPECT_FALSE(pulse.pulsing());
    expectNear(tr().localScale(), Vec3(1.f));
    pulse.setEnabled(true);
    frames(2);
    EXPECT_GT(tr().localScale().x, 1.f);
    Time::setTimeScale(1.f);
}

TEST(TweenWithoutSystem, DoesNothingAndSaysSo) {
    // With no TweenSystem there is nothing to run the tween: the handle is inactive from the
    // start, and two seconds of frames leave the object at the origin.
    Engine engine;  // no tween kit in this engine
    engine.scenes().addToBuild("Bare", [](Scene& s) { s.createGameObject("Thing"); });
    engine.scenes().loadScene(0);
    Transform& t = GameObject::find("Thing")->transform();
    TweenHandle h = moveTo(t, Vec3(3.f), 1.f);
    EXPECT_FALSE(h.isActive());
    engine.run(20, 0.1);
    expectNear(t.position(), Vec3(0.f));
}
