/*
 * Checks props that act on their own after a delay: one opens paths by distance, one hides its
 * object and two remove theirs. The fixture loads an empty scene and keeps its own running clock.
 * Tests create objects, advance to a moment with until(), and look just before and just after the
 * time at which something is due.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/Destroy_Cracker.h"
#include "game/world/Destroyme.h"
#include "game/world/Off_Me_Brusk.h"
#include "game/world/objopener2.h"

using namespace bm;

namespace {

// A bare engine; frames of 0.02 s.
struct WorldPropsTest : testing::Test {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    double clock = 0.0;

    WorldPropsTest() {
        engine->scenes().addToBuild("Props", [](Scene&) {}), engine->scenes().loadScene("Props");
    }
    // The argument is a moment on the fixture's clock, not a duration, and a moment already passed
    // runs no frame. The small tolerance stops summed rounding errors of 0.02 from adding one
    // frame too many.
    void until(double t) {
        while (clock < t - 1e-6) {
            engine->frame(0.02);
            clock += 0.02;
        }
    }
    static GameObject& at(const std::string& name, Vec3 position, Transform* parent = nullptr) {
        GameObject& o = GameObject::create(name);
        if (parent) o.transform().setParent(parent, false);
        o.transform().setPosition(position);
        return o;
    }
};

}  // namespace

TEST_F(WorldPropsTest, TheOpenerWakesItsAiAfterThreeSecondsAndOpensThePathsWithinSeventy) {
    GameObject& opener = at("Opener", {0.f, 0.f, 0.f});
    GameObject& ai = at("Ai", {0.f, 0.f, 0.f});
    ai.setActive(false);
    GameObject& nearGroup = at("NearGroup", {0.f, 0.f, 0.f});
    GameObject& nearPath = at("NearPath", {69.9f, 0.f, 0.f}, &nearGroup.transform());
    GameObject& farGroup = at("FarGroup", {0.f, 0.f, 0.f});
    GameObject& farPath = at("FarPath", {0.f, 0.f, 70.f}, &farGroup.transform());
    auto& o = opener.addComponent<objopener2>();
    o.ai = &ai;
    // The empty reference in the middle must be skipped without ending the loop, or the far path
    // after it would not be checked. It is the parent group of a path that gets switched, not the
    // path itself.
    o.paths = {&nearPath, Ref<GameObject>(), &farPath};
    until(2.9);
    EXPECT_FALSE(ai.activeSelf());
    EXPECT_TRUE(farGroup.activeSelf());
    until(3.1);
    EXPECT_TRUE(ai.activeSelf());
    EXPECT_TRUE(nearGroup.activeSelf());
    EXPECT_FALSE(farGroup.activeSelf()) << "70 is not below 70";
    // The field keeps the distance measured last, here that of the far path at the end of the
    // list.
    EXPECT_FLOAT_EQ(o.dist, 70.f);
    // Checked again every 2 s: the far path's group opens once the opener comes near.
    opener.transform().setPosition({0.f, 0.f, 20.f});
    until(4.9);
    // The opener is now 50 from the far path, but nothing changes until the check at 5 s, two
    // seconds after the first at 3 s.
    EXPECT_FALSE(farGroup.activeSelf());
    until(5.1);
    EXPECT_TRUE(farGroup.activeSelf());
}

TEST_F(WorldPropsTest, OffMeBruskHidesItsObjectAfterTheDelayItsFirstFlagChooses) {
    struct Case {
        bool wayship, obj, prop, gift;
        double seconds;
    };
    // Several cases set two flags to show which one wins: wayship beats gift, obj beats prop and
    // prop beats gift. With no flag set the delay is 5 s.
    for (const Case& c : {Case{true, false, false, true, 1.0}, Case{false, true, true, false, 3.0},
                          Case{false, false, true, true, 0.6}, Case{false, false, false, true, 10.0},
                          Case{false, false, false, false, 5.0}}) {
        SCOPED_TRACE(c.seconds);
        GameObject& o = GameObject::create("Shown");
        // The delay starts on activation, so the object stays inactive until its flags are set.
        o.setActive(false);
        auto& off = o.addComponent<Off_Me_Brusk>();
        off.wayship = c.wayship;
        off.obj = c.obj;
        off.prop = c.prop;
        off.gift = c.gift;
        // Earlier cases have already moved the clock, so the expected time is counted from this
        // showing.
        const double shown = clock;
        o.setActive(true);
        until(shown + c.seconds - 0.05);
        EXPECT_TRUE(o.activeSelf());
        until(shown + c.seconds + 0.05);
        EXPECT_FALSE(o.activeSelf());
        destroy(o);
    }
}

TEST_F(WorldPropsTest, OffMeBruskShownAgainHidesOnceAfterItsLatestShowing) {
    GameObject& o = GameObject::create("Marker");
    o.setActive(false);
    o.addComponent<Off_Me_Brusk>().wayship = true;
    o.setActive(true);  // pending at 1.0
    until(0.5);
    o.setActive(false);
    o.setActive(true);  // pending at 1.5 as well
    until(1.1);
    EXPECT_FALSE(o.activeSelf()) << "the first call hides it";
    o.setActive(true);  // pending at 2.1; the call of 1.5 was cancelled
    // By 1.9 the cancelled call of 1.5 would have hidden the object, so finding it active proves
    // the cancellation.
    until(1.9);
    EXPECT_TRUE(o.activeSelf());
    until(2.2);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(WorldPropsTest, EffectsRemoveThemselvesAfterTheirTime) {
    GameObject& cracker = GameObject::create("Cracker");
    cracker.addComponent<Destroy_Cracker>();
    GameObject& smoke = GameObject::create("Smoke");
    smoke.addComponent<Destroyme>();
    // These references turn empty when their objects are destroyed, whereas the plain C++
    // references above would dangle.
    const Ref<GameObject> c(&cracker), s(&smoke);
    // The checks bracket the removals: the cracker goes between 1.45 and 1.6 s, the smoke between
    // 5.95 and 6.1 s.
    until(1.45);
    EXPECT_TRUE(c.get());
    until(1.6);
    EXPECT_FALSE(c.get());
    until(5.95);
    EXPECT_TRUE(s.get());
    until(6.1);
    EXPECT_FALSE(s.get());
}
