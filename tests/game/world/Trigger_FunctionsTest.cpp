// The hero's volume rules: pickups, coins, health, the bomb, start points and missions.
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/AudioSystem.h"
#include "tests/game/world/MissionFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;

namespace {

// Each test starts with the open world's manager, so missions stays null and the manager is
// reached through gm.
struct TriggerRules : test::MissionFixture {
    void SetUp() override { build(0); }
};

}  // namespace

TEST_F(TriggerRules, RewardPickupsOfferTheirItemByTagAndName) {
    struct Case {
        const char* tag;
        const char* name;
        const char* redtype;
        Ref<GameObject> GameManager::*button;  // null: no button
        // The manager's field that receives the index of the offered item. An index of -1 in a
        // case means the field must keep its old value.
        int GameManager::*offered;
        int index;
    };
    // Names must match exactly, including case: "Red" offers skin 0, while "red" offers nothing.
    // An unknown name still sets the reward type, because that follows from the tag alone.
    const Case cases[] = {
        {"GiftBox", "Gift_Box", "Gifts", &GameManager::RewardGet_btn, &GameManager::GiftGet, 0},
        {"GiftBox", "Gift_Box (1)", "Gifts", nullptr, &GameManager::GiftGet, -1},
        {"LockVehicle", "VanVehicle", "Vehicles", &GameManager::LockVehicleGet_btn, &GameManager::vehicleGet,
         0},
        {"LockVehicle", "Bike", "Vehicles", &GameManager::LockVehicleGet_btn, &GameManager::vehicleGet, 5},
        {"LockVehicle", "TaxiNew", "Vehicles", &GameManager::LockVehicleGet_btn, &GameManager::vehicleGet,
         17},
        {"LockVehicle", "Taxi2", "Vehicles", nullptr, &GameManager::vehicleGet, -1},
        {"Skins", "Red", "skinss", &GameManager::RewardGet_btn, &GameManager::skinget, 0},
        {"Skins", "Purple", "skinss", &GameManager::RewardGet_btn, &GameManager::skinget, 4},
        {"Skins", "red", "skinss", nullptr, &GameManager::skinget, -1},
        {"Head", "White_", "Headss", &GameManager::RewardGet_btn, &GameManager::HeadGet, 1},
        {"Head", "Head_B_", "Headss", &GameManager::RewardGet_btn, &GameManager::HeadGet, 4},
        {"Braclet", "Brac_BR_", "Bracletss", &GameManager::RewardGet_btn, &GameManager::BracletGet, 1},
        {"Braclet", "Brac_yellow_", "Bracletss", &GameManager::RewardGet_btn, &GameManager::BracletGet, 4},
        {"Braclet", "Brac_Gold_", "Bracletss", nullptr, &GameManager::BracletGet, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.name);
        gm->RewardGet_btn->setActive(false);
        gm->LockVehicleGet_btn->setActive(false);
        // 99 is no index in the table, so a field left alone can be told from one set to 0.
        gm->*c.offered = 99;
        triggers->redtype.clear();
        Collider& pickup = volume(c.tag, c.name);
        enter(pickup);
        EXPECT_EQ(triggers->redtype, c.redtype);
        EXPECT_EQ(gm->*c.offered, c.index < 0 ? 99 : c.index);
        // A null button equals neither member pointer, so these two lines then expect both buttons
        // hidden.
        EXPECT_EQ(shown(gm->RewardGet_btn), c.button == &GameManager::RewardGet_btn);
        EXPECT_EQ(shown(gm->LockVehicleGet_btn), c.button == &GameManager::LockVehicleGet_btn);
        // Leaving without watching the ad takes the offer back; the reward type stays.
        leave(pickup);
        EXPECT_FALSE(shown(gm->RewardGet_btn));
        EXPECT_FALSE(shown(gm->LockVehicleGet_btn));
        EXPECT_EQ(triggers->redtype, c.redtype);
    }
}

TEST_F(TriggerRules, ACoinPaysTenOnceAndAHealthPackAddsTwentyAboveTheStart) {
    SavedKeys::Cash.set(5);
    Collider& coin = volume("Coin", "Coin");
    enter(coin);
    // The first entry deactivates the coin, and the second must then pay nothing: 5 + 10 = 15, not
    // 25.
    enter(coin);  // a second collider of the hero in the same step
    EXPECT_EQ(SavedKeys::Cash.get(), 15);
    EXPECT_FALSE(coin.gameObject().activeSelf());

    auto* health = hero->getComponent<DamageManager>();
    Collider& pack = volume("Health", "Health");
    enter(pack);
    EXPECT_EQ(health->HP, 120);
    EXPECT_FALSE(pack.gameObject().activeSelf());
    // Adding 20 here would overflow a signed int, so the health must stop at INT_MAX.
    health->HP = INT_MAX - 5;
    enter(volume("Health", "Health"));
    EXPECT_EQ(health->HP, INT_MAX);

    // Both sounds on the hero.
    int played = 0;
    // Three one-shots are expected: one for the coin and one for each of the two packs. The
    // repeated entry into the coin must be silent too.
    for (const AudioEvent& e : engine->system<AudioSystem>()->history())
        played += e.kind == AudioEvent::Kind::OneShot && e.object == "Hero";
    EXPECT_EQ(played, 3);

    // An inactive hero takes nothing.
    hero->setActive(false);
    enter(volume("Coin", "Coin"));
    EXPECT_EQ(SavedKeys::Cash.get(), 15);
}

// Both passes use the same open-world manager and differ only in the saved category, so that value
// alone decides whether the bomb stops time.
TEST_F(TriggerRules, TheBombStopsTheOpenWorldOnlyAndItsPanelGoesInRealTime) {
    for (int category : {0, 1}) {
        SCOPED_TRACE(category);
        SavedKeys::Category_.set(category);
        // Each pass starts from normal speed, otherwise a scale left by the pass before could hide
        // a wrong result.
        Time::setTimeScale(1.f);
        Collider& bomb = volume("Bomb_defuse", "Bomb");
        enter(bomb);
        EXPECT_FALSE(bomb.gameObject().activeSelf());
        EXPECT_TRUE(shown(gm->bombOff_));
        EXPECT_EQ(Time::timeScale(), category == 0 ? 0.f : 1.f);
        gm->bombpanoff();
        // The panel's delay has to run on unscaled time. Measured in game time it would never end
        // while the scale is 0.
        seconds(1.1);
        EXPECT_FALSE(shown(gm->bombOff_)) << "the panel goes though the game stands still";
        EXPECT_EQ(Time::timeScale(), 1.f);
    }
}

TEST_F(TriggerRules, AStartPointStartsItsMissionAndTheWinShowsThePointsAgain) {
    for (auto& point : triggers->Missions_GetPoints) EXPECT_TRUE(point->activeSelf());
    GameObject& fourth = *triggers->Missions_GetPoints[3];
    enter(*fourth.getComponent<Collider>());
    // Child 2 is the "Sign" that build() adds last. Its own flag is checked, since the whole point
    // is hidden as well.
    EXPECT_FALSE(fourth.transform().getChild(2)->gameObject().activeSelf()) << "its sign goes first";
    for (auto& point : triggers->Missions_GetPoints) EXPECT_FALSE(point->activeSelf());
    EXPECT_FALSE(gm->Main_Canvas->getComponent<Canvas>()->enabled());
    ASSERT_TRUE(triggers->Active_Mission);
    EXPECT_EQ(triggers->Active_Mission->name(), "MissionObject4(Clone)");
    EXPECT_EQ(triggers->Mission_number, 3);
    EXPECT_EQ(gm->active_Mission, 3);
    // This reference turns false once the object is destroyed, which is how the removal is
    // detected further down.
    Ref<GameObject> won = triggers->Active_Mission;

    // A start point entered while the mission is undecided starts nothing.
    triggers->Start_Mission(6);
    EXPECT_EQ(triggers->Active_Mission, won);

    // No countdown was started in this test, so the flag is set by hand to give the win something
    // to stop.
    TimeController::starttimer = true;
    gm->Mission_Success();
    EXPECT_FALSE(TimeController::starttimer) << "the result stops the clock";
    // The won mission's point stays hidden while the others return. Its children are switched on
    // again under the hidden parent, so the sign is back should the point be shown later.
    EXPECT_FALSE(fourth.activeSelf());
    for (Transform* child : fourth.transform().children()) EXPECT_TRUE(child->gameObject().activeSelf());
    for (size_t m = 0; m < triggers->Missions_GetPoints.size(); ++m)
        EXPECT_EQ(triggers->Missions_GetPoints[m]->activeSelf(), m != 3) << m;

    // Another mission started before the clean-up of the first is left alone by it.
    seconds(2.0);
    // This start comes 2 s after the win, while the old mission is still waiting to be removed.
    // The clean-up must remove the mission that was won, not whichever one is active when it runs.
    enter(*triggers->Missions_GetPoints[0]->getComponent<Collider>());
    Ref<GameObject> next = triggers->Active_Mission;
    ASSERT_TRUE(next);
    EXPECT_NE(next, won);
    // 2.0 + 4.5 = 6.5 s since the win, just past the 6 s at which the removal is due.
    seconds(4.5);
    EXPECT_FALSE(won) << "the won mission is removed 6 s after the win";
    EXPECT_TRUE(next) << "the one started since stays";
}

TEST_F(TriggerRules, AMissionNumberWithNothingBehindItStartsTheFirstMission) {
    test::LoggedWarnings warnings;
    // The missions have indices 0 to 8, so 12 is out of range and index 0 is used in its place.
    triggers->Start_Mission(12);
    ASSERT_TRUE(triggers->Active_Mission);
    EXPECT_EQ(triggers->Active_Mission->name(), "MissionObject1(Clone)");
    EXPECT_EQ(warnings.count("There is no mission 12"), 1);

    // With no missions at all nothing is hidden: the player keeps his HUD and the start points.
    destroy(*triggers->Active_Mission);
    frames(1);
    triggers->Missions.clear();
    // The first start switched the canvas off and hid the points. They are restored by hand so
    // that a second hiding would be noticed.
    gm->Main_Canvas->getComponent<Canvas>()->setEnabled(true);
    for (auto& point : triggers->Missions_GetPoints) point->setActive(true);
    triggers->Start_Mission(-1);
    EXPECT_FALSE(triggers->Active_Mission);
    EXPECT_TRUE(gm->Main_Canvas->getComponent<Canvas>()->enabled());
    EXPECT_TRUE(triggers->Missions_GetPoints[0]->activeSelf());
    EXPECT_EQ(warnings.count("There is no mission"), 1) << "logged once";
}

TEST_F(TriggerRules, TheCoinTargetPaysTheCountOnceWhenFirstReached) {
    // Level 1 goes with the first entry of the list, so levels count from 1 and list indices from
    // 0.
    gm->selectedlevel = 1;
    gm->targetcoins = {100};
    gm->gameplaycontrols->setActive(true);
    SavedKeys::Cash.set(0);
    gm->coinscount(60);
    EXPECT_EQ(SavedKeys::Cash.get(), 0);
    // 60 + 50 = 110 passes the target of 100. The whole count is paid, not just the target, and
    // the controls are hidden.
    gm->coinscount(50);
    EXPECT_EQ(SavedKeys::Cash.get(), 110);
    EXPECT_FALSE(shown(gm->gameplaycontrols));
    gm->coinscount(10);  // past the target: counted, not paid again
    EXPECT_EQ(SavedKeys::Cash.get(), 110);
    EXPECT_EQ(gm->coinsearned, 120);
}

TEST_F(TriggerRules, AGangBeatenInFreePlayIsNoMissionButOneBeatenInAMissionWinsIt) {
    const int cash = SavedKeys::Cash.get();
    gm->EnemyFinished();  // the square's gang, no mission running
    // This wait outlasts the 3 s delay of a win, so a win wrongly started by the free gang would
    // be visible by now.
    seconds(3.5);
    EXPECT_FALSE(shown(gm->Complete_Mission_msg));
    for (auto& point : triggers->Missions_GetPoints) EXPECT_TRUE(point->activeSelf());
    EXPECT_EQ(SavedKeys::Cash.get(), cash);

    enter(*triggers->Missions_GetPoints[1]->getComponent<Collider>());
    ASSERT_TRUE(triggers->Active_Mission);
    gm->EnemyFinished();  // the mission's gang
    // Checking at 2.5 s and again at 3.5 s brackets the delay from both sides.
    seconds(2.5);
    EXPECT_FALSE(shown(gm->Complete_Mission_msg)) << "the win comes 3 s after the last one falls";
    seconds(1.0);
    EXPECT_TRUE(shown(gm->Complete_Mission_msg));
}
