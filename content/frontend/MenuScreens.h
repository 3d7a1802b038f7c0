#pragma once
// The screens and overlays of the main menu, each built under the menu's canvas and wired to
// the components that run it. Every button's object is named after the action it calls.
#include <functional>
#include <vector>

#include "content/frontend/MenuBackdrop.h"
#include "content/ui/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class Korvath_MainMenu;
class carselection;
class DailyReward;
class settingscript;

namespace content::menu {

// The outfit screen: its object carries Korvath_GunSelection.
bm::GameObject& buildOutfitScreen(bm::GameObject& canvas, const MenuBackdrop& stage,
                                  bm::Ref<Korvath_MainMenu> menu);
// The gun screen: its object carries Korvath_GunSelection1.
bm::GameObject& buildGunScreen(bm::GameObject& canvas, const MenuBackdrop& stage,
                               bm::Ref<Korvath_MainMenu> menu);

// The vehicle screen (the garage): the studio with its showroom camera, and the screen's UI,
// which shows and hides the studio with it. `component` receives the screen's carselection.
bm::GameObject& buildGarageScreen(bm::GameObject& canvas, bm::Ref<Korvath_MainMenu> menu,
                                  bm::Ref<carselection>* component);

// The daily reward's panel with its seven steps and their popups, wired to `reward` (on the
// menu's own object). Hidden; the reward opens it.
struct DailyRewardPanel {
    bm::Ref<bm::GameObject> panel;
};
DailyRewardPanel buildDailyRewardPanel(bm::GameObject& canvas, DailyReward& reward);

// The settings panel (music, sound, graphics, look speed, field of view, the on-screen
// buttons' size and opacity, inverted look, vibration), wired to `settings`, and its button
// that opens the rating panel. Hidden.
bm::GameObject& buildSettingsPanel(bm::GameObject& canvas, settingscript& settings,
                                   std::function<void()> rate);
// The star rating panel (feedback), hidden.
bm::GameObject& buildRatingPanel(bm::GameObject& canvas);
// The strip of two other games on the title (crosspromoz).
bm::GameObject& buildCrossPromotion(bm::GameObject& parent);

// The mission-select panel with its category, mode and mission sub-panels.
struct MissionSelect {
    bm::Ref<bm::GameObject> panel, category, mode, levels;
    bm::Ref<bm::GameObject> modeUnlock;  // the lock over the night patrol until a video opens it
};
MissionSelect buildMissionSelect(bm::GameObject& canvas, bm::Ref<Korvath_MainMenu> menu);

// The title screen with the menu's main buttons.
bm::GameObject& buildTitleScreen(bm::GameObject& canvas, bm::Ref<Korvath_MainMenu> menu);

// What stays on top of every screen: the cash, Back and Exit.
struct TopBar {
    bm::Ref<bm::Text> cash;
    bm::Ref<bm::GameObject> back, exit;
};
TopBar buildTopBar(bm::GameObject& canvas, bm::Ref<Korvath_MainMenu> menu);

// The overlays: language choice, quit confirmation, the loading screen and the ad-loading
// overlay. All start hidden.
struct Overlays {
    bm::Ref<bm::GameObject> flagPanel, alreadySelect, quit, loadingOpenWorld, adLoading;
    std::vector<bm::Ref<bm::GameObject>> flagMarkers;
};
Overlays buildOverlays(bm::GameObject& canvas, bm::Ref<Korvath_MainMenu> menu);

}  // namespace content::menu
