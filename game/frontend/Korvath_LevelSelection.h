#pragma once
// The mission list of the main menu's mission-select panel: one button per mission, open up
// to the highest unlocked mission ("unlockedlevels", at most 8), the chosen one marked by its
// highlight and a pulse. Pressing a mission saves it in "selectedlevel" and opens the loading
// screen of the mission scene.
//
// Each mission button has its highlight as child 1, its lock icon as child 3, a Button and a
// ScalePulse. Buttons above the unlocked index keep the locked state the scene gave them.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/IndexGuard.h"

class Korvath_LevelSelection : public bm::Behaviour {
public:
    static constexpr int kHighestMission = 8;

    std::vector<bm::Ref<bm::GameObject>> levels;
    bm::Ref<bm::GameObject> daynightselection, seasonselection, lvlselection;
    bm::Ref<bm::GameObject> loading_mission;
    bm::ClipRef buttonSound;
    bm::Ref<bm::Text> missionhead;
    std::vector<std::string> headstatements;
    bm::ClipRef typingsound;
    int selectedlevel = 0;
    int n = 0;

    void onEnable() override;
    void onDisable() override;

    void selected_level(int lvl);
    void modeselected();
    void afterseason();
    bm::Sequence missionheadread();

private:
    // "unlockedlevels" repaired into 0..8 (and into the buttons there are).
    int unlocked();
    void setPulse(int index, bool on);
    void setChild(int index, size_t child, bool on);
    void play(const bm::ClipRef& clip);

    IndexGuard guard_;
};
