/*
 * Exercises the open world's manager through the real scene: enter() loads it, gm() gives the
 * current manager, seconds() runs frames, and Prefs or SavedKeys carry values across loads. Saved
 * values that the scene reads while starting have to be set before enter(). Because Restart and
 * Next1 replace the scene, objects must be fetched again through gm() afterwards. Timed effects
 * are checked just before and just after they fall due.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/SpawnItems.h"
#include "kits/vehicles/HelicopterController.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using OpenWorld = bm::test::OpenWorldFixture;

namespace {

// Reads the countdown text when it starts: after the manager's start(), before any update().
struct TimeboxProbe : Behaviour {
    std::string seen;
    // Runs on the first frame after the component is added, which is why the test adds the probe
    // after enter() and before running time.
    void start() override { seen = Korvath_MyGameManager::instance->timebox->text; }
};

// An empty or destroyed reference counts as inactive, so a check for "hidden" passes for a missing
// object too.
bool active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

// A quarter has an exact binary form, so 360 steps add up to 90 with no rounding error. Steps of
// 1/60 would drift past the boundary.
constexpr double kQuarter = 0.25;

}  // namespace

// The saved "first" flag goes from 0 to 1 on entry. Restart loads the same scene with the flag
// already at 1, so the demo stays away and the hero and canvas are there from the start.
TEST_F(OpenWorld, DemoPlaysOnTheFirstEntryOnlyAndRestartSkipsIt) {
    Prefs::setInt("first", 0);
    enter();
    EXPECT_EQ(SavedKeys::first.get(), 1);
    ASSERT_NE(named("MyDemo(Clone)"), nullptr);
    for (auto* hidden : {&gm().Hero_Player, &gm().Main_Canvas, &gm().playercamera})
        EXPECT_FALSE(active(*hidden));
    seconds(6.9);
    EXPECT_FALSE(active(gm().Hero_Player));
    // Brings the total to 7.1 s, just past the demo's end; the check above was made at 6.9 s.
    seconds(0.2);  // DemoGuide ends the demo 7 s in
    for (auto* shown : {&gm().Hero_Player, &gm().Main_Canvas, &gm().playercamera})
        EXPECT_TRUE(active(*shown));
    EXPECT_EQ(named("MyDemo(Clone)"), nullptr);

    ASSERT_TRUE(ui::press("Paused"));
    ASSERT_TRUE(ui::press("Restart"));
    seconds(1.0 / 60);
    ASSERT_TRUE(active(gm().loadingScreen));
    seconds(10.3, 0.1);  // the loading screen, in real time behind the pause panel
    EXPECT_FALSE(gm().pausedpanel->activeSelf()) << "a fresh scene";
    EXPECT_EQ(named("MyDemo(Clone)"), nullptr);
    EXPECT_TRUE(active(gm().Hero_Player));
    EXPECT_TRUE(active(gm().Main_Canvas));
}

TEST_F(OpenWorld, CountdownShowsTwoDecimalsAtStartAndWholeSecondsAfter) {
    enter();
    auto& probe = named("Korvath_MyGameManager")->addComponent<TimeboxProbe>();
    seconds(1.0 / 60);
    EXPECT_EQ(probe.seen, "90.00");
    EXPECT_EQ(gm().timebox->text, "90");
    // Together with the first frame this leaves about 58.98 s, which reads "59", so the text does
    // not simply cut the fraction off.
    seconds(31);
    EXPECT_EQ(gm().timebox->text, "59");
    EXPECT_EQ(gm().ad_warntime->text, "59");
}

TEST_F(OpenWorld, AdCountdownRepeatsEveryNinetySecondsAndOffersOnlyWithAdsOnline) {
    struct Case {
        bool ads, online;
        // Divided by two below, this is also the count after one cycle: 2 gives 1, and 0 stays 0.
        int offersAfterTwoCycles;
    };
    for (const Case c : {Case{true, true, 2}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "ads " << c.ads << " online " << c.online);
        // Prefs outlive the scene, so the count from the previous case has to be cleared here.
        Prefs::setInt("OpenCount", 0);
        Application::overrideInternetReachable(c.online);
        enter(c.ads);
        // Quarter-second frames: the countdown lands on 0 exactly, and long runs stay quick.
        seconds(89.75, kQuarter);
        EXPECT_EQ(SavedKeys::OpenCount.get(), 0);
        // The last quarter second takes the countdown from 0.25 to exactly 0. It starts again from
        // 90 even where no offer is made.
        seconds(0.25, kQuarter);
        EXPECT_EQ(SavedKeys::OpenCount.get(), c.offersAfterTwoCycles / 2);
        EXPECT_EQ(active(gm().loopReward), c.offersAfterTwoCycles > 0);
        EXPECT_FLOAT_EQ(gm().startTime, 90.f);
        // Paused, the countdown holds.
        Time::setTimeScale(0.f);
        seconds(10, kQuarter);
        EXPECT_FLOAT_EQ(gm().startTime, 90.f);
        Time::setTimeScale(1.f);
        // A second full cycle shows that the countdown rearms itself. It runs only because the
        // time scale is back at 1.
        seconds(90, kQuarter);
        EXPECT_EQ(SavedKeys::OpenCount.get(), c.offersAfterTwoCycles);
    }
}

TEST_F(OpenWorld, GiftBoxIsPutBackAtItsMarkerEveryHundredFiftySeconds) {
    enter();
    GameObject& gift = *gm().MyGift;
    // An x of 500 marks the box as moved by hand, so its return to the marker can be seen.
    gift.transform().setPosition(Vec3(500.f, 0.f, 0.f));  // never taken: still moved back
    seconds(149.75, kQuarter);
    EXPECT_FLOAT_EQ(gift.transform().position().x, 500.f);
    seconds(0.25, kQuarter);
    EXPECT_EQ(gift.transform().position(), gm().MyGiftPos->transform().position());
    gift.setActive(false);  // taken
    // A second period with the box inactive shows that the timer repeats and that it switches the
    // box on again as well as moving it.
    seconds(150, kQuarter);
    EXPECT_TRUE(gift.activeSelf());
}

TEST_F(OpenWorld, OutfitRewardWearsThePieceAndHidesTheHudForExactlyThreeSeconds) {
    // Member pointers let one loop body test three rewards that differ in method, index field,
    // saved key and lists. `camera` is the index of the child of herocams that shows the piece.
    struct Case {
        void (Korvath_MyGameManager::*apply)();
        int Korvath_MyGameManager::*offered;
        const char* key;
        size_t camera;
        std::vector<Ref<GameObject>> Korvath_MyGameManager::*pickups;
        std::vector<Ref<GameObject>> SpawnItems::*items;
    };
    using GM = Korvath_MyGameManager;
    for (const Case c :
         {Case{&GM::Apply_Skins, &GM::skinget, "Gun", 0, &GM::MySkins, &SpawnItems::MySkins},
          Case{&GM::Apply_Heads, &GM::HeadGet, "heads", 1, &GM::MyHead, &SpawnItems::MyHead},
          Case{&GM::Apply_Braclets, &GM::BracletGet, "bands", 2, &GM::MyBraclet, &SpawnItems::MyBraclet}}) {
        SCOPED_TRACE(c.key);
        enter();
        seconds(0.1);
        gm().*c.offered = 3;
        (gm().*c.apply)();
        EXPECT_EQ(Prefs::getInt(c.key, -1), 3);
        const auto& pickups = gm().*c.pickups;
        // The pickup of the piece now worn is the one that disappears; the others stay on offer.
        for (size_t i = 0; i < pickups.size(); ++i) EXPECT_EQ(pickups[i]->activeSelf(), i != 3) << i;
        EXPECT_FALSE(active((gm().Allitems->getComponent<SpawnItems>()->*c.items)[3]));
        // A skin is a texture on the body's material, while masks and bands are objects of which
        // exactly one is active.
        if (c.camera == 0)
            EXPECT_EQ(gm().playerbody->materials[0]->getTexture("_DetailAlbedoMap"), gm().herotextures[3]);
        else {
            const auto& worn = c.camera == 1 ? gm().heromasks : gm().herobands;
            for (size_t i = 0; i < worn.size(); ++i) EXPECT_EQ(worn[i]->activeSelf(), i == 3) << i;
        }
        Transform& cams = gm().herocams->transform();
        EXPECT_FALSE(active(gm().Main_Canvas));
        EXPECT_TRUE(cams.getChild(c.camera)->gameObject().activeSelf());
        // The checks at 2.95 s and 3.05 s enclose the three seconds.
        seconds(2.95);
        EXPECT_FALSE(active(gm().Main_Canvas));
        seconds(0.1);
        EXPECT_TRUE(active(gm().Main_Canvas));
        for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(cams.getChild(i)->gameObject().activeSelf());
    }
}

// One index is too high, one is negative and one is valid, so the fallback must work for each key
// separately. The bad save stays untouched, and item 0 counts as worn, so its pickup is hidden.
TEST_F(OpenWorld, SavedOutfitOutOfRangeLogsOnceAndWearsItemZero) {
    Prefs::setInt("Gun", 99);
    Prefs::setInt("heads", -2);
    Prefs::setInt("bands", 2);
    enter();
    seconds(0.1);
    EXPECT_EQ(gm().selectedgun, 0);
    EXPECT_EQ(gm().playerbody->materials[0]->getTexture("_MainTex"), gm().herotextures[0]);
    EXPECT_FALSE(gm().MySkins[0]->activeSelf());
    EXPECT_TRUE(gm().heromasks[0]->activeSelf());
    EXPECT_TRUE(gm().herobands[2]->activeSelf());
    int gunLines = 0;
    // The comparison adds 1 for a line that contains the text and 0 for one that does not.
    for (const auto& line : logged) gunLines += line.find("\"Gun\" = 99") != std::string::npos;
    EXPECT_EQ(gunLines, 1);
    EXPECT_EQ(Prefs::getInt("Gun", 0), 99);  // the save is left as it was
}

TEST_F(OpenWorld, AnOfferedOutfitIndexThatFitsNoItemIsRefusedAndTheHeroKeepsHisOutfit) {
    using GM = Korvath_MyGameManager;
    struct Case {
        void (GM::*apply)();
        int GM::*offered;
        const char* key;
    };
    // Saved before enter() so that the hero starts in item 1. A fallback to item 0 would then show
    // up as a change.
    Prefs::setInt("Gun", 1);
    Prefs::setInt("heads", 1);
    Prefs::setInt("bands", 1);
    enter();
    seconds(0.1);
    for (const Case c :
         {Case{&GM::Apply_Skins, &GM::skinget, "Gun"}, Case{&GM::Apply_Heads, &GM::HeadGet, "heads"},
          Case{&GM::Apply_Braclets, &GM::BracletGet, "bands"}})
        for (int bad : {99, -1}) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(bad));
            // Cleared so that the single log line counted below belongs to this refusal.
            logged.clear();
            gm().*c.offered = bad;
            (gm().*c.apply)();
            // The default of -5 would show a deleted key, which a default of 1 would hide.
            EXPECT_EQ(Prefs::getInt(c.key, -5), 1);
            EXPECT_EQ(gm().playerbody->materials[0]->getTexture("_MainTex"), gm().herotextures[1]);
            for (const auto* worn : {&gm().heromasks, &gm().herobands})
                for (size_t i = 0; i < worn->size(); ++i) EXPECT_EQ((*worn)[i]->activeSelf(), i == 1) << i;
            EXPECT_TRUE(active(gm().Main_Canvas));
            int lines = 0;
            for (const auto& line : logged) lines += line.find("is not one of the") != std::string::npos;
            EXPECT_EQ(lines, 1);
        }
}

// Index 0 stands for the box and pays 1000, so 50 becomes 1050 and the box disappears. Index 4
// changes neither the cash nor the box.
TEST_F(OpenWorld, GiftRewardPaysOnlyForTheGiftBox) {
    enter();
    Prefs::setInt("Cash", 50);
    gm().GiftGet = 4;
    gm().GiftReward();
    EXPECT_EQ(SavedKeys::Cash.get(), 50);
    EXPECT_TRUE(active(gm().MyGift));
    gm().GiftGet = 0;
    gm().GiftReward();
    EXPECT_EQ(SavedKeys::Cash.get(), 1050);
    EXPECT_FALSE(active(gm().MyGift));
}

// The count goes up when the selected level equals the last unlocked one and that is below 40: 5
// with 5 gives 6, 39 with 39 gives 40, but 5 with 3 stays 5 and 40 stays 40. The 1000 is paid in
// all four cases.
TEST_F(OpenWorld, SuccessUnlocksTheNextLevelOnlyFromTheLastUnlockedOneBelowForty) {
    struct Case {
        int unlocked, selected, expected;
    };
    enter();
    for (const Case c : {Case{5, 5, 6}, Case{40, 40, 40}, Case{5, 3, 5}, Case{39, 39, 40}}) {
        Prefs::setInt("unlockedlevels", c.unlocked);
        Prefs::setInt("selectedlevel", c.selected);
        Prefs::setInt("Cash", 0);
        gm().Success();
        EXPECT_EQ(SavedKeys::unlockedlevels.get(), c.expected) << c.unlocked << " " << c.selected;
        EXPECT_EQ(SavedKeys::Cash.get(), 1000);
    }
    EXPECT_TRUE(active(gm().successpanel));
}

// Level 40 reloads as 40, so the scene change happens at the end of the range too. The flag
// gameplayback is cleared first so that Next1 is seen to set it.
TEST_F(OpenWorld, Next1ReloadsTheOpenWorldAtTheNextLevelButNotPastForty) {
    for (const auto& [from, to] : {std::pair{7, 8}, std::pair{40, 40}}) {
        Prefs::setInt("selectedlevel", from);
        enter();
        Korvath_MainMenu::gameplayback = false;
        Korvath_MyGameManager* before = &gm();
        gm().Next1();
        seconds(1.0 / 60);
        EXPECT_TRUE(gm().loadingScreen->activeSelf()) << "through the loading screen";
        seconds(10.3, 0.1);
        EXPECT_EQ(SavedKeys::selectedlevel.get(), to);
        EXPECT_TRUE(Korvath_MainMenu::gameplayback);
        EXPECT_EQ(engine->scenes().activeScene().name(), SceneNames::OpenWorld);
        // Compares addresses; the old manager must not be dereferenced once its scene is gone.
        EXPECT_NE(&gm(), before);  // a new scene
        EXPECT_EQ(gm().selectedlevel, to);
    }
}

TEST_F(OpenWorld, PoliceStartOnlyOnTheGroundAndCallingThemOffAlwaysClearsTheBar) {
    enter();
    seconds(0.1);
    GameObject& hero = *gm().Hero_Player;
    auto& input = *hero.getComponent<ThirdPersonUserControl>();
    auto& police = *hero.getComponent<police_Activated>();

    gm().poilceBar->setFillAmount(0.5f);
    // Must empty the bar even without a chase, or half-earned progress would remain.
    gm().Chase_Off();  // no chase running
    EXPECT_FLOAT_EQ(gm().poilceBar->fillAmount(), 0.f);
    EXPECT_FALSE(active(gm().poilice_offbtn));

    // Set by hand with no frame before the call, so the controller has no chance to overwrite it.
    input.groundnow = false;  // in the air
    gm().ChasePoliceProgress();
    EXPECT_FALSE(gm().chaseActive);
    EXPECT_FALSE(police.enabled());
    EXPECT_FALSE(active(gm().poilice_offbtn));
    input.groundnow = true;
    gm().ChasePoliceProgress();
    EXPECT_TRUE(gm().chaseActive);
    EXPECT_TRUE(police.enabled());
    EXPECT_TRUE(active(gm().poilice_offbtn));

    // Stands in for a spawned police car. Chase_Off has to destroy it and empty the list, and the
    // frame afterwards lets the destruction take effect.
    Ref<GameObject> car = &engine->scenes().activeScene().createGameObject("PoliceCar");
    police.SpawnCar.emplace_back(car);
    gm().Chase_Off();
    seconds(1.0 / 60);
    EXPECT_FALSE(car);
    EXPECT_TRUE(police.SpawnCar.empty());
    EXPECT_FALSE(police.enabled());
    EXPECT_FALSE(gm().chaseActive);
}

TEST_F(OpenWorld, ButtonsClickOnceExceptTheSilentOnes) {
    enter();
    seconds(0.1);
    ASSERT_TRUE(ui::press("Paused"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(active(gm().pausedpanel));
    ASSERT_TRUE(ui::press("Resume"));
    EXPECT_EQ(clicks(), 2);
    EXPECT_FALSE(active(gm().pausedpanel));
    // Opened by hand because its START button has to be active to be pressed.
    gm().missionpanel->setActive(true);
    ASSERT_TRUE(ui::press("Startmission"));
    EXPECT_EQ(clicks(), 3);
    EXPECT_FALSE(active(gm().missionpanel));
    EXPECT_FALSE(gm().soundchk);
    // These are direct calls and not button presses, so the count must stay at 3.
    gm().Timeup();
    gm().Success();
    gm().reset_time();
    gm().bombpanoff();
    gm().coinscount(5);
    EXPECT_EQ(clicks(), 3);
}

// The reward wakes a parked vehicle: its body stops being kinematic, its AIVehicle is enabled and
// both door triggers come on. The number indexes Myvehicle and the pickup list alike, and is also
// saved.
TEST_F(OpenWorld, ParkedRewardVehicleIsFreedAndItsPickupHidden) {
    enter();
    seconds(0.1);
    for (const int number : {2, 5, 7}) {  // a car, the bike and the helicopter
        gm().vehicleGet = number;
        gm().Vehicle_Reward();
        GameObject& vehicle = *gm().Myvehicle[static_cast<size_t>(number)];
        EXPECT_EQ(SavedKeys::vehicleget.get(), number);
        EXPECT_FALSE(vehicle.getComponent<Rigidbody>()->isKinematic());
        EXPECT_TRUE(vehicle.getComponent<AIVehicle>()->enabled());
        if (number == 7) {
            EXPECT_TRUE(vehicle.getComponent<bm::vehicles::HelicopterController>()->enabled());
        }
        EXPECT_TRUE(vehicle.transform().find("HandleTrigger")->gameObject().activeSelf());
        EXPECT_TRUE(vehicle.transform().find("HandleTrigger1")->gameObject().activeSelf());
        EXPECT_FALSE(
            gm().Allitems->getComponent<SpawnItems>()->Vehickes[static_cast<size_t>(number)]->activeSelf());
    }
}

// The look area of the on-screen controls covers the right half of the screen; a finger or a
// click on the pause button (top right) must still reach the button.
TEST_F(OpenWorld, APointerOnThePauseButtonReachesItAndNotTheLookArea) {
    enter();
    seconds(0.5);
    GameObject* paused = GameObject::find("Paused");
    ASSERT_NE(paused, nullptr);
    const Vec2 centre = UiTree::placementOf(*paused).screen.center();
    GameObject* look = GameObject::find("LookArea");
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->activeInHierarchy());
    const UiRect area = UiTree::placementOf(*look).screen;
    // Makes sure that the button lies beyond the left edge and under the upper bound of the look
    // area. If the two did not overlap, the last check would prove nothing.
    ASSERT_GE(centre.x, area.x);
    ASSERT_LE(centre.y, area.y + area.height);
    Selectable* top = UiSystem::find()->controlAt(centre);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name(), "Paused");
}
