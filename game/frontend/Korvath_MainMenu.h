#pragma once
// The controller of the main menu. It moves the player along the menu's chain of screens -
// the main panel, the outfit screen, the gun screen, the vehicle screen and the mission-select
// panel (category, then for missions a mode and a mission) - and one step back along it with
// Back. It shows the cash balance, the language panel on the first menu entry after the
// consent screen, the quit confirmation, the settings panel, the top banner ad one second in,
// and the outbound links. Every button of the menu calls one of its public operations.
//
// A menu without a vehicle screen passes from the gun screen straight on to mission select,
// and Back from there returns to the gun screen.
//
// The game managers talk to it only through `gameplayback`.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

class Ads_Manager;
class carselection;

class Korvath_MainMenu : public bm::Behaviour {
public:
    // Set by the game managers' home and next actions before they leave play; never cleared,
    // so the menu reopens on mission selection for the rest of the process.
    static bool gameplayback;

    // --- scene references ---
    bm::Ref<bm::GameObject> MainMenu_panel;
    bm::Ref<bm::GameObject> Korvath_GunSelection;    // the outfit screen
    bm::Ref<bm::GameObject> Korvath_GunSelection1;   // the gun screen
    bm::Ref<bm::GameObject> carselection;            // the vehicle screen; absent: passed over
    bm::Ref<::carselection> Cars_Select;             // its component; `i` is read when leaving it
    bm::Ref<bm::GameObject> Korvath_LevelSelection;  // mission select: holds the three below
    bm::Ref<bm::GameObject> category_select, modeselect, levelselect;
    bm::Ref<bm::GameObject> heroplayer;
    bm::Ref<bm::GameObject> back, exit;
    bm::Ref<bm::GameObject> loadingpanel;  // loads the open world
    bm::Ref<bm::GameObject> ad_loading;
    bm::Ref<bm::GameObject> settingp, quitp;
    bm::Ref<bm::GameObject> FlagPanel;
    std::vector<bm::Ref<bm::GameObject>> flagselect;  // a marker per language
    bm::Ref<bm::GameObject> alreadyselect;
    bm::Ref<bm::Text> cashtext, cashtext1;
    std::vector<bm::ClipRef> buttonSound;  // 0 general, 1 forward, 2 back

    // --- own state ---
    bm::Ref<bm::Camera> maincamera;  // the camera on the menu's own object
    int totalcash = 0;
    bm::Ref<Ads_Manager> md;  // found when the menu awakes; may be absent

    void awake() override;
    void start() override;
    void update() override;

    // --- bound to the menu's buttons ---
    void Play();
    void Next();
    void Next1();
    void Next2();
    void Category_select(int value);
    void Mode_select(int value);
    void Back();
    void Settings();
    void Quit();
    void Yes();
    void No();
    void Rateus();
    void MoreApps();
    void Privacy();
    void upgrade();
    void flagSelectbtn(int val);
    void gameplay();

    // --- scheduled by name ---
    void adscalling();
    void offlanguage();

private:
    void playSound(size_t index);
    void logEvent(const std::string& name);
    bool adsReady() const;  // an ad manager is present and the device online
    void enableMenuCamera(bool on);
    // Mission select after the gun (or vehicle) screen.
    void showMissionSelect();
    void markLanguage(int index);
};
