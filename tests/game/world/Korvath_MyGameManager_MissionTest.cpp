// The missions' game manager: start, one result per mission, pay and unlock, the doubling,
// the chain of missions and the police bar.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/SceneManager.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/world/LiveGameManager.h"
#include "tests/game/world/MissionFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;

namespace {

// Runs the missions' manager with scene loads replaced by recorders: loading a scene just adds its
// name to `loads`, so a test can see where the game would go while keeping its own objects.
struct MissionManager : test::MissionFixture {
    // Builds the scene with mission `selected` chosen and starts it from the panel.
    void play(int selected) {
        // The choice must be saved before build(), because the manager picks its marker and
        // mission from it while the scene starts.
        SavedKeys::selectedlevel.set(selected);
        build(1);
        missions->Startmission();
    }
    std::vector<std::string> loads;
    // A fresh engine on the same store, as a new scene load would find it.
    void restart() {
        // The old engine is destroyed before the new one is created. gm, missions and hero are
        // stale from here until the next build(), while saved keys keep their values. SetUp() is
        // called again because the new engine knows no scenes.
        engine.reset();
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine);
        SetUp();
    }
    void SetUp() override {
        engine->scenes().addToBuild("Brusk_Game_play_Missions",
                                    [this](Scene&) { loads.push_back("missions"); });
        engine->scenes().addToBuild("Main_Menu_Brusk_Man", [this](Scene&) { loads.push_back("menu"); });
    }
};

}  // namespace

TEST_F(MissionManager, StartsAtTheChosenMarkerWithThePanelAndAddressesItself) {
    SavedKeys::selectedlevel.set(4);
    build(1);
    EXPECT_EQ(SavedKeys::Category_.get(), 1);
    EXPECT_EQ(liveGameManager(), missions);
    EXPECT_TRUE(shown(gm->missionpanel));
    EXPECT_EQ(hero->transform().position(), Vec3(40.f, 0.f, 5.f));
    EXPECT_FALSE(triggers->Active_Mission) << "the mission waits for START";
    missions->Startmission();
    ASSERT_TRUE(triggers->Active_Mission);
    // Missions are numbered from 0 in the save and from 1 in the object names, so choice 4 is
    // MissionObject5.
    EXPECT_EQ(triggers->Active_Mission->name(), "MissionObject5(Clone)");
    EXPECT_FALSE(shown(gm->missionpanel));
    Ref<GameObject> first = triggers->Active_Mission;
    missions->Startmission();  // pressed twice
    EXPECT_EQ(triggers->Active_Mission, first);
}

// Valid choices run from 0 to 8. An 11 is put back to 0 in the save as well, so later reads agree
// with the mission being played.
TEST_F(MissionManager, AChoiceOutsideTheNineIsLoggedAndMissionOneIsPlayed) {
    test::LoggedWarnings warnings;
    play(11);
    EXPECT_EQ(warnings.count("\"selectedlevel\" = 11 is not a mission"), 1);
    EXPECT_EQ(SavedKeys::selectedlevel.get(), 0);
    EXPECT_EQ(triggers->Active_Mission->name(), "MissionObject1(Clone)");
}

// Mission 3 is won twice: with 3 unlocked it opens 4, with 5 unlocked nothing more opens. Both pay
// 1000 on top of 250. The success panel stops time, hence the restart between the cases.
TEST_F(MissionManager, AWinUnlocksFromTheLastUnlockedOnlyAndAlwaysPays) {
    struct Case {
        int unlocked, after;
    };
    for (Case c : {Case{3, 4}, Case{5, 5}}) {
        SCOPED_TRACE(c.unlocked);
        SavedKeys::unlockedlevels.set(c.unlocked);
        SavedKeys::Cash.set(250);
        play(3);
        missions->Success();
        seconds(2.9);
        EXPECT_FALSE(shown(gm->successpanel)) << "3 s after the success";
        seconds(0.2);
        EXPECT_TRUE(shown(gm->successpanel));
        EXPECT_EQ(Time::timeScale(), 0.f);
        EXPECT_EQ(SavedKeys::unlockedlevels.get(), c.after);
        EXPECT_EQ(SavedKeys::Cash.get(), 1250);
        EXPECT_EQ(missions->victory_reward->text, "1250");
        restart();
    }
}

TEST_F(MissionManager, TwoSuccessesGiveOnePanelAndOnePayment) {
    SavedKeys::Cash.set(0);
    play(0);
    missions->Success();
    seconds(1.0);
    // Arrives one second into the wait. The panel is still due 3 s after the first success, so the
    // second neither restarts the wait nor queues another.
    missions->Mission_Success();  // the last destination as well as the beaten group
    seconds(2.1);
    EXPECT_TRUE(shown(gm->successpanel));
    // Hidden by hand, with time running again, so that a second panel in the next 4 s would be
    // noticed.
    gm->successpanel->setActive(false);
    Time::setTimeScale(1.f);
    seconds(4.0);
    EXPECT_FALSE(shown(gm->successpanel));
    EXPECT_EQ(SavedKeys::Cash.get(), 1000);
    EXPECT_EQ(SavedKeys::unlockedlevels.get(), 1);
}

// The first result isn't final until its 3 s are over: a death at 1.5 s cancels the panel, the pay
// and the unlock. A time-out in the same wait is ignored.
TEST_F(MissionManager, ADeathInTheWaitTakesTheSuccessAwayAndATimeOutCannotFollowOne) {
    SavedKeys::Cash.set(0);
    play(2);
    missions->Success();
    seconds(1.5);
    missions->failing();
    EXPECT_TRUE(shown(gm->failpanel));
    seconds(3.0);
    EXPECT_FALSE(shown(gm->successpanel));
    EXPECT_EQ(SavedKeys::Cash.get(), 0);
    EXPECT_EQ(SavedKeys::unlockedlevels.get(), 0);

    // A success pending: the time-out shows nothing and the win stands.
    restart();
    play(2);
    missions->Success();
    missions->countdownRanOut();
    seconds(3.1);
    EXPECT_FALSE(shown(gm->Failed_Mission_msg));
    EXPECT_TRUE(shown(gm->successpanel));
    EXPECT_EQ(SavedKeys::Cash.get(), 1000);
}

TEST_F(MissionManager, TimeUpStopsTheGameAndTheFailurePanelStillComes) {
    play(1);
    missions->Timeup();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(gm->Failed_Mission_msg));
    seconds(2.1);
    EXPECT_TRUE(shown(gm->failpanel)) << "the 2 s wait runs in real time";
    EXPECT_TRUE(shown(gm->Ad_loading));
    EXPECT_FALSE(triggers->Active_Mission);
}

// INT_MAX / 3 still triples within range, to INT_MAX - 1. INT_MAX / 2 would overflow and is held
// at INT_MAX.
TEST_F(MissionManager, DoubleeTriplesTheCashAndStopsAtTheIntRange) {
    play(0);
    const std::pair<int, int> cases[] = {
        {2000, 6000}, {0, 0}, {INT_MAX / 3, INT_MAX / 3 * 3}, {INT_MAX / 2, INT_MAX}};
    for (auto [before, after] : cases) {
        SavedKeys::Cash.set(before);
        missions->Doublee();
        EXPECT_EQ(SavedKeys::Cash.get(), after) << before;
        EXPECT_EQ(missions->victory_reward->text, std::to_string(after));
    }
    // `d` holds twice the cash there was before: 2 * (INT_MAX / 2) is INT_MAX - 1.
    EXPECT_EQ(missions->d, INT_MAX - 1);
}

// After choice 0 comes 1 and after 7 comes 8, both in the missions scene. Choice 8 is the ninth
// and last, so it leads to the menu and the saved choice stays 8.
TEST_F(MissionManager, NextChainsTheMissionsAndGoesHomeAfterTheNinth) {
    for (int selected : {0, 7, 8}) {
        SCOPED_TRACE(selected);
        restart();
        loads.clear();
        Korvath_MainMenu::gameplayback = false;
        play(selected);
        missions->Next();
        frames(10);
        EXPECT_TRUE(Korvath_MainMenu::gameplayback);
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.back(), selected == 8 ? "menu" : "missions");
        EXPECT_EQ(SavedKeys::selectedlevel.get(), selected == 8 ? 8 : selected + 1);
    }
}

// An offence adds 0.4 to the bar. The third would make 1.2 and is held at 1 without starting
// anything; the fourth, on a full bar, starts the chase and empties it.
TEST_F(MissionManager, FourOffencesStartAChase) {
    play(0);
    for (float fill : {0.4f, 0.8f, 1.f}) {
        missions->ChasePoliceProgress();
        EXPECT_NEAR(gm->poilceBar->fillAmount(), fill, 1e-5f);
        EXPECT_FALSE(gm->chaseActive);
    }
    missions->ChasePoliceProgress();
    EXPECT_TRUE(gm->chaseActive);
    EXPECT_TRUE(shown(gm->poilice_offbtn));
    EXPECT_EQ(gm->poilceBar->fillAmount(), 0.f);
}
