/*
 * Checks delayed and repeating calls on a behaviour, named by member function and run by the
 * engine's scheduler as frames advance. The fixture loads one scene with a single Caller, whose
 * two methods leave separate traces so that cancelling one can be told from cancelling all. Delays
 * count in scaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

class Caller : public Behaviour {
public:
    std::vector<double> fired;
    int other = 0;
    void fire() { fired.push_back(Time::time()); }
    void second() { ++other; }
};

struct SchedulerTest : testing::Test {
    Engine engine;
    Caller* c = nullptr;
    GameObject* o = nullptr;
    void SetUp() override {
        engine.scenes().addToBuild("S", [this](Scene& s) {
            o = &s.createGameObject("C");
            c = &o->addComponent<Caller>();
        });
        engine.scenes().loadScene(0);
    }
};

}  // namespace

TEST_F(SchedulerTest, InvokeRunsOnceAfterScaledDelay) {
    c->invoke(&Caller::fire, 0.5f);
    EXPECT_TRUE(c->isInvoking(&Caller::fire));
    EXPECT_FALSE(c->isInvoking(&Caller::second));
    engine.run(60, kDt);
    ASSERT_EQ(c->fired.size(), 1u);
    // A call runs in a frame, so it may be off by up to one frame from the exact delay.
    EXPECT_NEAR(c->fired[0], 0.5, kDt);
    EXPECT_FALSE(c->isInvoking(&Caller::fire));
}

TEST_F(SchedulerTest, NeverRunsAtTimeScaleZero) {
    // Even with no delay the call waits for a frame in which time moves.
    c->invoke(&Caller::fire, 0.f);
    Time::setTimeScale(0.f);
    engine.run(60, kDt);
    EXPECT_TRUE(c->fired.empty());
    Time::setTimeScale(1.f);
    engine.frame(kDt);
    EXPECT_EQ(c->fired.size(), 1u);
}

TEST_F(SchedulerTest, RepeatingKeepsGoingWhileInactiveAndCancelsByName) {
    c->invokeRepeating(&Caller::fire, 0.1f, 0.25f);
    c->invokeRepeating(&Caller::second, 0.1f, 0.25f);
    o->setActive(false);
    engine.run(60, kDt);  // 1 s: at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(c->fired.size(), 4u);
    c->cancelInvoke(&Caller::fire);
    engine.run(60, kDt);
    EXPECT_EQ(c->fired.size(), 4u);
    // Not cancelled with the other: over 2 s it runs at 0.1, 0.35 and so on up to 1.85, eight
    // times.
    EXPECT_EQ(c->other, 8);
    c->cancelInvoke();
    EXPECT_FALSE(c->isInvoking());
}

TEST_F(SchedulerTest, CallsDieWithTheComponent) {
    c->invokeRepeating(&Caller::fire, 0.f, 0.1f);
    destroy(*c);
    // Outside a frame the component goes at once and takes its pending calls along. The frames
    // below would otherwise call into a freed object.
    EXPECT_EQ(engine.scheduler().count(), 0u);
    engine.run(30, kDt);
}
