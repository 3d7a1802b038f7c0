/*
 * Moves the player through the menu by switching panels on and off: outfit, gun, vehicle if the
 * scene has that screen, then mission select. No variable records the current step; Back() works
 * it out from which panel is visible, so each forward step must hide the panel it leaves. Names
 * such as Korvath_GunSelection are used here as references to panel objects, not as the classes.
 * The cash labels follow the saved amount every frame, and ads and analytics are skipped when
 * their objects are absent.
 */
#include "game/frontend/Korvath_MainMenu.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/SceneManager.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/FirebaseHandler.h"
#include "game/core/GameLinks.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "game/frontend/ShopPrices.h"
#include "game/frontend/carselection.h"

using namespace bm;

// Static, so a value set before the menu scene loads is still there when start() reads it. start()
// does not clear it.
bool Korvath_MainMenu::gameplayback = false;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { Korvath_MainMenu::gameplayback = false; });
}  // namespace

namespace {

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

bool shown(const Ref<GameObject>& o) {
    // A panel that is switched on inside a hidden parent does not count as shown, which Back()
    // relies on.
    return o && o->activeInHierarchy();
}

}  // namespace

void Korvath_MainMenu::awake() {
    md = findObjectOfType<Ads_Manager>();
    // The flag is saved before the panel opens, so the language panel is offered by itself only
    // once, even if the player leaves without choosing.
    if (SavedKeys::Flag.get() == 0) {
        SavedKeys::Flag.set(1);
        setActive(FlagPanel, true);
    }
}

void Korvath_MainMenu::start() {
    if (adsReady()) {
        md->HideRectBanner();
        md->HideBanner();
    }
    invoke(&Korvath_MainMenu::adscalling, 1.f);
    // Delayed calls run on scaled time; a scale of 0 left over from a paused game would hold back
    // the banner and the language confirmation.
    Time::setTimeScale(1.f);
    maincamera = getComponent<Camera>();
    if (SavedKeys::Cash.get() < 0) SavedKeys::Cash.set(0);
    // Coming back from play, the menu opens at mission select with the back button; otherwise it
    // opens on the main panel with the exit button.
    const bool fromPlay = gameplayback;
    setActive(MainMenu_panel, !fromPlay);
    if (fromPlay) setActive(Korvath_LevelSelection, true);
    setActive(back, fromPlay);
    setActive(exit, !fromPlay);
    markLanguage(SavedKeys::selectlanguage.get());
}

void Korvath_MainMenu::update() {
    // Reading the key each frame lets cash spent or earned on other screens appear without any
    // notification. The comparison keeps the labels from being assigned again while the amount is
    // unchanged.
    totalcash = SavedKeys::Cash.get();
    const std::string text = std::to_string(totalcash);
    for (auto* field : {&cashtext, &cashtext1})
        if (*field && (*field)->text != text) (*field)->text = text;
}

void Korvath_MainMenu::playSound(size_t index) {
    if (index >= buttonSound.size() || !buttonSound[index]) return;
    if (auto* source = getComponent<AudioSource>()) source->playOneShot(buttonSound[index]);
}

void Korvath_MainMenu::logEvent(const std::string& name) {
    if (FirebaseHandler::instance) FirebaseHandler::instance->buttonlog_event_simple(name);
}

bool Korvath_MainMenu::adsReady() const {
    // md is tested first, so callers may use it without a check of their own once this returns
    // true.
    return md && Application::internetReachable();
}

void Korvath_MainMenu::enableMenuCamera(bool on) {
    if (maincamera) maincamera->setEnabled(on);
}

void Korvath_MainMenu::markLanguage(int index) {
    // All markers go off before one goes on, so an index outside the list leaves no language
    // marked.
    for (auto& marker : flagselect) setActive(marker, false);
    if (index >= 0 && index < static_cast<int>(flagselect.size())) setActive(flagselect[index], true);
}

// ---------------------------------------------------------------------------------------
// The chain

void Korvath_MainMenu::Play() {
    playSound(1);
    setActive(MainMenu_panel, false);
    setActive(heroplayer, true);
    // Activating the panel is what starts the outfit screen: its own onEnable then seeds prices
    // and shows the saved skin.
    setActive(Korvath_GunSelection, true);
    setActive(back, true);
    setActive(exit, false);
    logEvent("Menu_Play_");
}

void Korvath_MainMenu::Next() {
    playSound(1);
    setActive(Korvath_GunSelection, false);
    enableMenuCamera(true);
    setActive(Korvath_GunSelection1, true);
}

void Korvath_MainMenu::Next1() {
    playSound(1);
    setActive(Korvath_GunSelection, false);
    setActive(Korvath_GunSelection1, false);
    logEvent("Select_Player");
    // A scene without a vehicle screen goes straight to mission select, and the saved vehicle
    // stays as it is because Next2 never runs.
    if (!carselection) {
        showMissionSelect();
        return;
    }
    enableMenuCamera(false);
    setActive(carselection, true);
}

void Korvath_MainMenu::Next2() {
    playSound(1);
    showMissionSelect();
    // Only a vehicle the player owns becomes the one he drives.
    if (Cars_Select && ShopPrices::owned(SavedKeys::costcarz, Cars_Select->i))
        SavedKeys::Carz.set(Cars_Select->i);
    logEvent("Select_Car");
}

// Shared by Next1 and Next2, so it also hides the vehicle screen and turns the menu camera back
// on, though after Next1 there may be nothing to undo.
void Korvath_MainMenu::showMissionSelect() {
    setActive(ad_loading, true);
    setActive(carselection, false);
    setActive(heroplayer, false);
    enableMenuCamera(true);
    setActive(Korvath_LevelSelection, true);
}

void Korvath_MainMenu::Category_select(int value) {
    SavedKeys::Category_.set(value);
    playSound(1);
    // Category 0 goes directly to the loading panel; any other value needs a mode first, so the
    // mode panel replaces the category panel.
    if (value != 0) {
        setActive(category_select, false);
        setActive(modeselect, true);
    } else {
        setActive(loadingpanel, true);
    }
    SavedKeys::first.set(0);
    if (FirebaseHandler::instance) FirebaseHandler::instance->SelectedMode("No", value);
}

void Korvath_MainMenu::Mode_select(int value) {
    playSound(1);
    SavedKeys::Mymode_.set(value);
    setActive(modeselect, false);
    setActive(levelselect, true);
    setActive(ad_loading, true);
}

void Korvath_MainMenu::Back() {
    playSound(2);
    // The first visible panel in this order wins and just one step is taken per press. With none
    // of them visible, only the sound plays.
    if (shown(Korvath_GunSelection1)) {
        setActive(Korvath_GunSelection1, false);
        enableMenuCamera(true);
        setActive(back, true);
        setActive(Korvath_GunSelection, true);
    } else if (shown(Korvath_GunSelection)) {
        setActive(Korvath_GunSelection, false);
        setActive(heroplayer, false);
        enableMenuCamera(true);
        setActive(back, false);
        setActive(exit, true);
        setActive(MainMenu_panel, true);
    } else if (shown(carselection)) {
        setActive(Korvath_GunSelection1, false);
        enableMenuCamera(true);
        setActive(back, true);
        setActive(Korvath_GunSelection, true);
        setActive(Korvath_LevelSelection, false);
        setActive(carselection, false);
        setActive(heroplayer, true);
    } else if (shown(levelselect)) {
        setActive(levelselect, false);
        setActive(modeselect, true);
    } else if (shown(modeselect)) {
        setActive(modeselect, false);
        setActive(category_select, true);
    } else if (shown(category_select)) {
        // Leaves mission select altogether, so its panel is closed before the earlier screen
        // opens.
        setActive(Korvath_LevelSelection, false);
        if (carselection) {
            // As on the way forward: the vehicle screen looks through its own camera.
            setActive(carselection, true);
            enableMenuCamera(false);
        } else {
            // No vehicle screen: one step back is the gun screen.
            setActive(heroplayer, true);
            setActive(Korvath_GunSelection1, true);
            enableMenuCamera(true);
        }
        setActive(back, true);
        setActive(exit, false);
    }
}

// ---------------------------------------------------------------------------------------
// Panels, links, language

void Korvath_MainMenu::Settings() {
    playSound(0);
    setActive(settingp, true);
}

void Korvath_MainMenu::Quit() {
    playSound(0);
    setActive(quitp, true);
    // Hiding asks only for md and not for a connection, so a banner loaded before the network
    // dropped is hidden too.
    if (md) {
        md->HideBanner();
        md->HideRectBanner();
    }
    logEvent("Exit");
}

void Korvath_MainMenu::Yes() {
    playSound(0);
    // Logged before quitting, since nothing after the quit request can be counted on to run.
    logEvent("Exit_yess");
    Application::quit();
}

void Korvath_MainMenu::No() {
    playSound(0);
    setActive(quitp, false);
    if (md) md->HideRectBanner();
    logEvent("_Exit_No");
}

void Korvath_MainMenu::Rateus() {
    playSound(0);
    // Without a connection the press gives the sound and nothing else; the other two links behave
    // the same way.
    if (Application::internetReachable()) Application::openURL(GameLinks::thisGame());
}

void Korvath_MainMenu::MoreApps() {
    playSound(0);
    if (Application::internetReachable()) Application::openURL(GameLinks::makerGames());
}

void Korvath_MainMenu::Privacy() {
    playSound(0);
    if (Application::internetReachable()) Application::openURL(GameLinks::privacyPolicy());
}

void Korvath_MainMenu::upgrade() {
    playSound(1);
}

void Korvath_MainMenu::flagSelectbtn(int val) {
    SavedKeys::selectlanguage.set(val);
    playSound(1);
    markLanguage(val);
    setActive(alreadyselect, true);
    // The confirmation stays up for 0.3 s, then offlanguage closes it together with the language
    // panel.
    invoke(&Korvath_MainMenu::offlanguage, 0.3f);
}

void Korvath_MainMenu::offlanguage() {
    setActive(FlagPanel, false);
    setActive(alreadyselect, false);
}

void Korvath_MainMenu::adscalling() {
    // The connection is tested again here because it may have changed in the second since start().
    if (adsReady()) md->ShowBanner(ads::AdViewPosition::TopLeft);
    cancelInvoke(&Korvath_MainMenu::adscalling);
}

void Korvath_MainMenu::gameplay() {
    SceneManager::load(std::string(SceneNames::OpenWorld));
}
