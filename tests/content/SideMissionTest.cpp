// A side mission of the open world: the hero walks into a start point, accepts the mission on
// its intro, and wins it at the destination or loses it to the clock.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SavedKeys.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;

namespace {

// Brings the hero to a running mission by the player's own route: into the first start point, then
// through the intro's button. Both tests begin from acceptFirstMission, which leaves the clock
// running and the HUD back on screen.
struct SideMission : test::OpenWorldFixture {
    Trigger_Functions& triggers() { return *Trigger_Functions::ins; }
    GameObject& hero() { return *gm().Hero_Player; }
    bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    // Walks the hero from a few metres away into `place`, as a player would.
    void walkInto(Vec3 place) {
        // He starts 4 m short of the place along z and slightly above the ground, so he reaches it
        // only if he is already facing north, as acceptFirstMission sees to.
        hero().transform().setPosition(place + Vec3(0.f, 0.1f, -4.f));
        seconds(0.2);
        engine->input().namedAxis("Vertical", 1.f);
        // Walks for at most 60 steps of 0.1 s, 6 s in all, and stops as soon as a mission is
        // taken. Running out of steps is not reported here; the caller checks Active_Mission.
        for (int i = 0; i < 60 && !triggers().Active_Mission; ++i) seconds(0.1);
        engine->input().namedAxis("Vertical", 0.f);
    }
    void acceptFirstMission() {
        enter();
        seconds(0.3);
        GameObject& point = *triggers().Missions_GetPoints[0];
        ASSERT_TRUE(point.activeSelf());
        // Facing north, the camera behind him: "Vertical" walks him north.
        hero().transform().setEulerAngles(Vec3(0.f));
        walkInto(point.transform().position());
        ASSERT_TRUE(triggers().Active_Mission) << "the start point was walked into";
        EXPECT_FALSE(point.activeSelf());
        EXPECT_FALSE(gm().Main_Canvas->getComponent<Canvas>()->enabled()) << "the intro hides the HUD";
        ASSERT_TRUE(UiSystem::find()->press("Mission_Start"));
        seconds(0.1);
        EXPECT_TRUE(gm().Main_Canvas->getComponent<Canvas>()->enabled());
        EXPECT_TRUE(TimeController::starttimer);
        EXPECT_TRUE(shown(triggers().Arrow_follow)) << "the guidance line points the way";
    }
};

}  // namespace

TEST_F(SideMission, WalkedIntoAcceptedAndWonAtItsDestination) {
    acceptFirstMission();
    // A Ref turns false once its object is destroyed, which is how the later check sees that the
    // mission was cleared away.
    Ref<GameObject> mission = triggers().Active_Mission;
    hero().transform().setPosition(Korvath_LevelManager::instance->target[0]->position() +
                                   Vec3(0.f, 0.1f, 0.f));
    seconds(0.3);
    EXPECT_TRUE(shown(gm().Complete_Mission_msg));
    EXPECT_FALSE(TimeController::starttimer);
    // With the 0.3 s already run, this goes just past the 6 s after which the mission is removed.
    seconds(6.0);
    EXPECT_FALSE(mission) << "cleared away 6 s after the win";
    // Starts at 1 because point 0 belongs to the mission just won; the other start points must be
    // open again.
    for (size_t m = 1; m < triggers().Missions_GetPoints.size(); ++m)
        EXPECT_TRUE(triggers().Missions_GetPoints[m]->activeSelf()) << m;
    ASSERT_TRUE(UiSystem::find()->press("Success"));  // CLAIM
    EXPECT_EQ(SavedKeys::Cash.get(), 1000);
    EXPECT_FALSE(shown(gm().Complete_Mission_msg)) << "the message goes as the reward is taken";
    EXPECT_TRUE(shown(gm().successpanel));
    seconds(0.5);
    // The button press that follows works while scaled time stands still, and it is what sets the
    // scale back to 1.
    EXPECT_EQ(Time::timeScale(), 0.f) << "the game waits behind the result";
    ASSERT_TRUE(UiSystem::find()->press("Mission"));  // CONTINUE
    seconds(0.1);
    EXPECT_FALSE(shown(gm().successpanel));
    EXPECT_EQ(Time::timeScale(), 1.f) << "play goes on in the city";
}

TEST_F(SideMission, LostWhenTheClockRunsOut) {
    acceptFirstMission();
    // This also takes him off the start point, which becomes active again on failure and could
    // otherwise be entered at once, filling Active_Mission again.
    hero().transform().setPosition(hero().transform().position() + Vec3(20.f, 0.f, 0.f));  // on his way
    // Cuts the remaining time to 0.3 s, so the half second run next passes the limit without
    // playing the whole mission.
    TimeController::ins->timeToCompleteLevel = 0.3f;
    seconds(0.5);
    EXPECT_TRUE(shown(gm().Failed_Mission_msg));
    EXPECT_FALSE(triggers().Active_Mission);
    EXPECT_TRUE(triggers().Missions_GetPoints[0]->activeSelf()) << "it can be tried again";
    ASSERT_TRUE(UiSystem::find()->press("Timeup"));  // OK
    EXPECT_FALSE(shown(gm().Failed_Mission_msg));
    EXPECT_TRUE(shown(gm().timeuppanel));
}
