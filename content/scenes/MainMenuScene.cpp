#include "content/scenes/MainMenuScene.h"

#include "content/frontend/MenuBackdrop.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuStage.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/ui/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/SlicedBuild.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/FirebaseHandler.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/frontend/DailyReward.h"
#include "game/frontend/Korvath_GunSelection.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/frontend/carselection.h"
#include "game/frontend/settingscript.h"

namespace content {

using namespace bm;

namespace {

// Escape and pad B step back the way the Back button does, close the overlay on top, or ask
// to quit from the title.
class MenuBackKey : public Behaviour {
public:
    Ref<Korvath_MainMenu> menu;
    void update() override {
        UiSystem* ui = UiSystem::find();
        if (!ui || !ui->backRequested() || !menu) return;
        const auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
        if (shown(menu->quitp))
            menu->No();
        else if (shown(menu->settingp))
            menu->settingp->setActive(false);
        else if (shown(menu->FlagPanel) || shown(menu->loadingpanel))
            return;
        else if (shown(menu->back))
            menu->Back();
        else if (shown(menu->MainMenu_panel))
            menu->Quit();
    }
};

}  // namespace

void buildMainMenuScene(Scene& scene) {
    // A start straight into the menu builds the open world's navigation mesh while it shows.
    prebuildOpenWorldNavigation();
    // Nothing walks in the menu: an empty navigation input, so its load builds no mesh from the
    // backdrop's colliders (seconds of a frozen first menu on a fresh install).
    scene.createGameObject("Navigation").addComponent<NavMeshSource>().input =
        std::make_shared<NavMeshInput>();
    const MenuBackdrop stage = buildMenuBackdrop(scene);
    SlicedBuild::yield();

    // The menu's own object carries its camera, which orbits the hero.
    GameObject& menuObject = scene.createGameObject("Korvath_MainMenu");
    menuObject.setTag("MainCamera");
    auto& camera = menuObject.addComponent<Camera>();
    camera.fieldOfView = 50.f;
    camera.farClipPlane = 400.f;
    menuObject.addComponent<AudioListener>();
    menuObject.addComponent<AudioSource>().playOnAwake = false;
    auto& rig = menuObject.addComponent<MenuCameraRig>();
    rig.focus = stage.spot;
    rig.closeUpWhile = stage.stand;
    auto& menu = menuObject.addComponent<Korvath_MainMenu>();
    auto& daily = menuObject.addComponent<DailyReward>();
    daily.secondsToWait = 24 * 60 * 60;
    Ref<Korvath_MainMenu> ref = &menu;
    menuObject.addComponent<MenuBackKey>().menu = ref;
    scene.createGameObject("FirebaseHandler").addComponent<FirebaseHandler>();

    GameObject& canvas = ui::canvas(scene, "MenuCanvas");
    menu.MainMenu_panel = &menu::buildTitleScreen(canvas, ref);
    SlicedBuild::yield();
    menu.Korvath_GunSelection = &menu::buildOutfitScreen(canvas, stage, ref);
    SlicedBuild::yield();
    menu.Korvath_GunSelection1 = &menu::buildGunScreen(canvas, stage, ref);
    SlicedBuild::yield();
    menu.carselection = &menu::buildGarageScreen(canvas, ref, &menu.Cars_Select);
    SlicedBuild::yield();
    const menu::MissionSelect missions = menu::buildMissionSelect(canvas, ref);
    SlicedBuild::yield();
    menu.Korvath_LevelSelection = missions.panel;
    menu.category_select = missions.category;
    menu.modeselect = missions.mode;
    menu.levelselect = missions.levels;
    menu.heroplayer = stage.stand;
    const menu::TopBar bar = menu::buildTopBar(canvas, ref);
    menu.cashtext = bar.cash;
    menu.back = bar.back;
    menu.exit = bar.exit;
    // Free look in the garage hides Back until it ends.
    if (menu.Cars_Select) menu.Cars_Select->backgame = bar.back;
    menu::buildDailyRewardPanel(canvas, daily);
    const menu::Overlays overlays = menu::buildOverlays(canvas, ref);
    SlicedBuild::yield();
    menu.loadingpanel = overlays.loadingOpenWorld;
    menu.ad_loading = overlays.adLoading;
    // The settings live on the menu's object, so the saved levels apply as the menu starts.
    auto& settings = menuObject.addComponent<settingscript>();
    GameObject& rating = menu::buildRatingPanel(canvas);
    Ref<GameObject> ratingRef = &rating;
    // Rating closes the settings: the stars are the one thing on screen.
    menu.settingp = &menu::buildSettingsPanel(canvas, settings, [ratingRef, ref] {
        if (ref && ref->settingp) ref->settingp->setActive(false);
        if (ratingRef) ratingRef->setActive(true);
    });
    // The panel sets its own sources' volumes itself: they are not on the player's channels.
    settings.Sound = menuObject.getComponent<AudioSource>();
    settings.Sound->channel = AudioSource::Channel::Own;
    GameObject& music = scene.createGameObject("MenuMusic");
    auto& track = music.addComponent<AudioSource>();
    track.channel = AudioSource::Channel::Own;
    static const ClipRef theme = SoundSynth::menuTheme();
    track.clip = theme;
    track.loop = true;
    settings.Music = {&track};
    menu.quitp = overlays.quit;
    menu.FlagPanel = overlays.flagPanel;
    menu.flagselect = overlays.flagMarkers;
    menu.alreadyselect = overlays.alreadySelect;
    menu.buttonSound = {SoundSynth::click(), SoundSynth::uiBeep(), SoundSynth::click()};
    SlicedBuild::yield();

    // The rewarded offers of the menu: cash, outfit items, the daily double, the garage unlock.
    RewardedVideoAdz& offers = buildRewardPanels(scene, {.daily = true});
    offers.heroselection = menu.Korvath_GunSelection->getComponent<Korvath_GunSelection>();
    offers.vehicleScreen = menu.Cars_Select;
    offers.ModeUnlock = missions.modeUnlock;
}

}  // namespace content
