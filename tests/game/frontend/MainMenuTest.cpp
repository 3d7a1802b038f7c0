/*
 * Drives the real main menu by pressing its named buttons, from the title through the outfits,
 * garage and mission list into play. Choices travel between screens and scenes through SavedKeys,
 * so the tests set keys before opening the menu and read them back after a press. Opening the menu
 * again within a test keeps the saved values, which is how a later visit is checked. Time is
 * advanced explicitly wherever a panel, a typed text or a loading screen needs it.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/world/Korvath_MyGameManager.h"
#include "game/world/Korvath_MyGameManager_Mission.h"
#include "kits/uiextras/ScalePulse.h"
#include "tests/game/frontend/MenuFixture.h"

using namespace bm;
using namespace bm::test;

using MainMenu = MenuFixture;

// The negative balance is repaired in the saved key itself, not just in the label. The labels then
// follow the key: a value written behind the menu's back shows one frame later.
TEST_F(MainMenu, ANegativeBalanceIsRepairedAndTheCashShows) {
    SavedKeys::Cash.set(-50);
    open();
    EXPECT_EQ(SavedKeys::Cash.get(), 0);
    EXPECT_EQ(menu().cashtext->text, "0");
    SavedKeys::Cash.set(1234);
    frames(1);
    EXPECT_EQ(menu().cashtext->text, "1234");
    EXPECT_EQ(menu().cashtext1->text, "1234");
}

// Nothing walks in the menu: opening it builds no navigation mesh (on a fresh install that
// build, from the backdrop's colliders, held the first menu frame for seconds).
TEST_F(MainMenu, OpeningBuildsNoNavigationMesh) {
    open();
    // Two frames also catch a build put off until the menu's first updates.
    frames(2);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("navigation mesh of Main_Menu"), std::string::npos) << line;
}

TEST_F(MainMenu, TheLanguagePanelShowsOnceAndSwitchesEveryMenuText) {
    SavedKeys::Flag.set(0);  // as the consent screen leaves it
    open();
    EXPECT_TRUE(shown("FlagPanel"));
    // The flag is set as soon as the panel opens, not when a language is picked, so the panel is
    // not offered again.
    EXPECT_EQ(SavedKeys::Flag.get(), 1);
    EXPECT_EQ(named("PlayLabel")->getComponent<Text>()->text, "PLAY");
    press("flagSelectbtn1");
    EXPECT_EQ(SavedKeys::selectlanguage.get(), 1);
    EXPECT_TRUE(shown("flagselect1"));
    EXPECT_FALSE(shown("flagselect0"));
    EXPECT_TRUE(shown("alreadyselect"));
    // The panel stays up briefly after the choice: still there at 0.2 s, gone by 0.35 s.
    seconds(0.2);
    EXPECT_TRUE(shown("FlagPanel"));
    seconds(0.15);
    EXPECT_FALSE(shown("FlagPanel"));
    EXPECT_EQ(named("PlayLabel")->getComponent<Text>()->text, "JUGAR");
    press("Play");
    EXPECT_EQ(named("NextLabel")->getComponent<Text>()->text, "SIGUIENTE");
    open();  // the next menu entry in the same run
    EXPECT_FALSE(shown("FlagPanel"));
    EXPECT_EQ(named("PlayLabel")->getComponent<Text>()->text, "JUGAR");
    // Asks for the object's own switch, because the panel around it is closed at this point.
    EXPECT_TRUE(named("flagselect1")->activeSelf());
}

TEST_F(MainMenu, ReturningFromPlayOpensMissionSelectWithBack) {
    open(true);
    EXPECT_TRUE(shown("category_select"));
    EXPECT_FALSE(shown("MainMenu_panel"));
    EXPECT_TRUE(shown("Back"));
    EXPECT_FALSE(shown("Quit"));
}

// Every step of the Back ladder: where Back from each panel lands.
TEST_F(MainMenu, BackStepsOneScreenBackFromEveryPanel) {
    open();
    // The raw pointer stays good because this test never opens the menu a second time.
    Camera* camera = menu().maincamera.get();
    ASSERT_NE(camera, nullptr);
    press("Back");  // the title alone: nothing happens
    EXPECT_TRUE(shown("MainMenu_panel"));

    press("Play");
    EXPECT_TRUE(shown("Korvath_GunSelection") && shown("heroplayer") && shown("Back") && !shown("Quit"));
    press("Next");
    EXPECT_TRUE(shown("Korvath_GunSelection1") && !shown("Korvath_GunSelection"));
    press("Next1");  // the garage looks through its own camera
    EXPECT_TRUE(shown("carselection") && !shown("Korvath_GunSelection1"));
    EXPECT_FALSE(camera->enabled());
    press("Next2");
    EXPECT_TRUE(shown("category_select") && !shown("carselection"));
    EXPECT_TRUE(camera->enabled());
    press("Missions");
    EXPECT_EQ(SavedKeys::Category_.get(), 1);
    EXPECT_EQ(SavedKeys::first.get(), 0);
    EXPECT_TRUE(shown("modeselect") && !shown("category_select"));
    press("Mode_select1");
    EXPECT_EQ(SavedKeys::Mymode_.get(), 1);
    EXPECT_TRUE(shown("levelselect") && !shown("modeselect"));

    const struct {
        const char* lands;
        const char* leaves;
        bool menuCamera;
    } ladder[] = {
        {"modeselect", "levelselect", true},
        {"category_select", "modeselect", true},
        {"carselection", "Korvath_LevelSelection", false},
        {"Korvath_GunSelection", "carselection", true},  // Back from the garage: the outfits
        {"MainMenu_panel", "Korvath_GunSelection", true},
    };
    for (const auto& step : ladder) {
        press("Back");
        EXPECT_TRUE(shown(step.lands)) << step.lands;
        EXPECT_FALSE(shown(step.leaves)) << step.leaves;
        EXPECT_EQ(camera->enabled(), step.menuCamera) << step.lands;
    }
    EXPECT_FALSE(shown("heroplayer"));
    EXPECT_FALSE(shown("Back"));
    EXPECT_TRUE(shown("Quit"));
    EXPECT_TRUE(shown("BackdropHero"));
}

TEST_F(MainMenu, EscapeStepsBackAndAsksBeforeQuitting) {
    open();
    press("Play");
    // Each tap is a press, a frame, a release and another frame. Without the release, the second
    // Escape would not count as a new press.
    engine->input().keyEvent(Key::Escape, true);
    frames(1);
    engine->input().keyEvent(Key::Escape, false);
    frames(1);
    EXPECT_TRUE(shown("MainMenu_panel"));
    // The title has no screen behind it, so Escape here opens the quit question, and answering No
    // must leave no quit request.
    engine->input().keyEvent(Key::Escape, true);
    frames(1);
    engine->input().keyEvent(Key::Escape, false);
    frames(1);
    EXPECT_TRUE(shown("quitp"));
    press("No");
    EXPECT_FALSE(shown("quitp"));
    EXPECT_FALSE(engine->quitRequested());
}

TEST_F(MainMenu, TheOpenWorldLoadsBehindItsLoadingScreenInTenSeconds) {
    open();
    press("Play");
    press("Next");
    press("Next1");
    press("Next2");
    press("OpenWorld");
    EXPECT_EQ(SavedKeys::Category_.get(), 0);
    EXPECT_EQ(SavedKeys::first.get(), 0);
    EXPECT_TRUE(shown("loadingpanel"));
    // The two checks stand at 9.5 s and 10.5 s, on either side of the ten-second minimum.
    seconds(9.5);
    EXPECT_EQ(engine->scenes().activeScene().name(), SceneNames::MainMenu);
    seconds(1.0);
    EXPECT_EQ(engine->scenes().activeScene().name(), SceneNames::OpenWorld);
}

TEST_F(MainMenu, AFreshInstallOpensOnlyTheFirstMissionMarkedAndPulsing) {
    open();
    openMissionList();
    auto& list = missions();
    ASSERT_EQ(list.levels.size(), 9u);
    EXPECT_TRUE(list.levels[0]->getComponent<Button>()->interactable);
    EXPECT_FALSE(list.levels[1]->getComponent<Button>()->interactable);
    EXPECT_TRUE(list.levels[0]->getComponent<uiextras::ScalePulse>()->pulsing());
    // The children of a mission button are found by position, highlight at 1 and lock at 3, so
    // reordering them breaks these checks.
    EXPECT_TRUE(list.levels[0]->transform().getChild(1)->gameObject().activeSelf());   // highlight
    EXPECT_FALSE(list.levels[0]->transform().getChild(3)->gameObject().activeSelf());  // lock
    EXPECT_TRUE(list.levels[1]->transform().getChild(3)->gameObject().activeSelf());
    // Half a second and then 30 characters at 0.08 s each. The text is compared as a prefix of the
    // full heading, and the limit of 20 leaves slack for the exact frame.
    seconds(0.5 + 0.08 * 30);
    EXPECT_EQ(list.missionhead->text, list.headstatements[0].substr(0, list.missionhead->text.size()));
    EXPECT_GT(list.missionhead->text.size(), 20u);
}

TEST_F(MainMenu, TheUnlockedCountIsRepairedIntoTheNineMissions) {
    // The key holds the highest open index, not a count: 3 opens missions 0 to 3, which is four.
    // 12 is cut to 8, the last of nine, and -1 is raised to 0, so the first mission stays open.
    const struct { int saved, open, stored; } cases[] = {{12, 9, 8}, {8, 9, 8}, {3, 4, 3}, {-1, 1, 0}};
    for (const auto& c : cases) {
        SavedKeys::unlockedlevels.set(c.saved);
        open();
        openMissionList();
        int interactable = 0;
        // Each interactable flag adds 1 or 0, which counts the open missions.
        for (auto& level : missions().levels) interactable += level->getComponent<Button>()->interactable;
        EXPECT_EQ(interactable, c.open) << c.saved;
        EXPECT_EQ(SavedKeys::unlockedlevels.get(), c.stored) << c.saved;
        EXPECT_EQ(missions().selectedlevel, c.open - 1) << c.saved;
    }
}

TEST_F(MainMenu, AChosenMissionIsSavedAndItsSceneLoadsBehindTheLoadingScreen) {
    SavedKeys::unlockedlevels.set(4);
    open();
    openMissionList();
    press("selected_level2");
    EXPECT_EQ(SavedKeys::selectedlevel.get(), 2);
    EXPECT_TRUE(shown("loading_mission"));
    EXPECT_TRUE(missions().levels[2]->getComponent<uiextras::ScalePulse>()->pulsing());
    // Mission 4 is the highest open one and so the list's default; choosing 2 must move the pulse
    // away from it.
    EXPECT_FALSE(missions().levels[4]->getComponent<uiextras::ScalePulse>()->pulsing());
    seconds(11);
    EXPECT_EQ(engine->scenes().activeScene().name(), SceneNames::Missions);
    ASSERT_NE(Korvath_MyGameManager_Mission::instance, nullptr);
    // The mission scene has its own manager, which must end up with the index saved in the menu.
    EXPECT_EQ(Korvath_MyGameManager_Mission::instance->selectedlevel, 2);

    open();
    openMissionList();
    // The last mission chosen was 2, so getting 4 shows that continue goes by the unlocked
    // missions and not by the previous choice.
    press("modeselected");  // continue: the highest open mission
    EXPECT_EQ(SavedKeys::selectedlevel.get(), 4);
}

TEST_F(MainMenu, WhatWasBoughtAndWornInTheShopIsWhatTheHeroWearsInPlay) {
    open();
    press("Play");
    // Given after the menu has opened, and enough for both the outfit and the mask.
    SavedKeys::Cash.set(10000);
    press("SkinItem3");
    press("buygun");
    press("change_Spce1");
    press("MaskItem2");
    press("buyHead");
    press("Next");
    press("Next1");
    press("Next2");
    press("OpenWorld");
    seconds(10.5);
    ASSERT_EQ(engine->scenes().activeScene().name(), SceneNames::OpenWorld);
    // Gives the new scene two frames to dress the hero before its looks are read.
    frames(2);
    Korvath_MyGameManager& gm = *Korvath_MyGameManager::instance;
    ASSERT_TRUE(gm.playerbody);
    // The shop's item numbers double as indices in play: SkinItem3 must give herotextures[3] and
    // MaskItem2 must give heromasks[2], with mask 0 switched off.
    EXPECT_EQ(gm.playerbody->instanceMaterial(0)->getTexture("_MainTex"), gm.herotextures[3]);
    EXPECT_TRUE(gm.heromasks[2]->activeSelf());
    EXPECT_FALSE(gm.heromasks[0]->activeSelf());
}
