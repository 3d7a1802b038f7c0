/*
 * Opens the mission buttons up to the saved progress and marks the current one. unlocked()
 * supplies the repaired progress, afterseason() applies it to the buttons, and selected_level()
 * saves a pressed mission and brings up the loading screen. selectedlevel decides which button is
 * marked, so it has to be set before afterseason() runs.
 */
#include "game/frontend/Korvath_LevelSelection.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "game/core/SavedKeys.h"
#include "kits/uiextras/ScalePulse.h"

using namespace bm;

void Korvath_LevelSelection::onEnable() {
    if (daynightselection) daynightselection->setActive(true);
    Time::setTimeScale(1.f);
    // The list opens on the highest open mission. The saved "selectedlevel" is not touched until a
    // mission is selected.
    selectedlevel = n = unlocked();
    afterseason();
}

void Korvath_LevelSelection::onDisable() {
    for (auto* panel : {&daynightselection, &seasonselection, &lvlselection})
        if (*panel) (*panel)->setActive(false);
}

int Korvath_LevelSelection::unlocked() {
    const int saved = SavedKeys::unlockedlevels.get();
    const int highest = std::min(kHighestMission, static_cast<int>(levels.size()) - 1);
    // With 5 buttons and 7 saved, highest is 4 and mission 4 is returned, while the save keeps 7.
    // The inner max matters for an empty list: highest is then -1, and clamp needs its upper bound
    // to be no lower than its lower one.
    const int repaired = std::clamp(saved, 0, std::max(highest, 0));
    // Above 8 the list has always written 8 back; a negative count is a damaged save.
    if (saved > kHighestMission || saved < 0) {
        if (saved < 0) Log::warning(str("\"unlockedlevels\" = ", saved, " is below 0: mission 0 is open"));
        // Limited by 8 and not by the button count, so a scene with few buttons cannot shorten the
        // player's progress: 12 becomes 8, -3 becomes 0.
        SavedKeys::unlockedlevels.set(std::clamp(saved, 0, kHighestMission));
    }
    return repaired;
}

void Korvath_LevelSelection::setPulse(int index, bool on) {
    if (!IndexGuard::fits(index, levels.size()) || !levels[index]) return;
    if (auto* pulse = levels[index]->getComponent<uiextras::ScalePulse>()) pulse->setEnabled(on);
}

void Korvath_LevelSelection::setChild(int index, size_t child, bool on) {
    if (!IndexGuard::fits(index, levels.size()) || !levels[index]) return;
    if (Transform* c = levels[index]->transform().getChild(child)) c->gameObject().setActive(on);
}

void Korvath_LevelSelection::play(const ClipRef& clip) {
    if (!clip) return;
    if (auto* source = getComponent<AudioSource>()) source->playOneShot(clip);
}

void Korvath_LevelSelection::afterseason() {
    const int open = unlocked();
    // Inclusive, so progress 2 opens missions 0, 1 and 2. Marks are cleared here first so that
    // just one button carries them afterwards.
    for (int i = 0; i <= open; ++i) {
        if (IndexGuard::fits(i, levels.size()) && levels[i])
            if (auto* button = levels[i]->getComponent<Button>()) button->interactable = true;
        setChild(i, 3, false);  // the lock icon
        setChild(i, 1, false);  // the highlight
        setPulse(i, false);
    }
    setChild(selectedlevel, 1, true);
    setPulse(selectedlevel, true);
}

void Korvath_LevelSelection::selected_level(int lvl) {
    // Comes before n changes, so that a headline still being typed does not run on beside the new
    // selection.
    stopAllSequences();
    play(buttonSound);
    lvl = guard_.fit("mission", lvl, levels.size());
    selectedlevel = lvl;
    SavedKeys::selectedlevel.set(lvl);
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) setPulse(i, false);
    setPulse(lvl, true);
    n = lvl;
    if (loading_mission) loading_mission->setActive(true);
}

void Korvath_LevelSelection::modeselected() {
    if (seasonselection) seasonselection->setActive(false);
    // Must precede afterseason(), which marks whatever selectedlevel holds; selected_level moves
    // the pulse but not the highlight.
    selected_level(unlocked());
    afterseason();
}

Sequence Korvath_LevelSelection::missionheadread() {
    if (missionhead) missionhead->text.clear();
    co_await waitSeconds(0.5);
    // n is read after the wait, so a mission chosen during that half second is the one typed. A
    // mission without a headline leaves the text empty.
    if (!IndexGuard::fits(n, headstatements.size())) co_return;
    // Goes by whole characters, as adding single bytes would show broken text for accented
    // letters. A headline of 25 characters takes 0.5 + 25 x 0.08 = 2.5 s.
    for (const std::string& c : utf8Characters(headstatements[n])) {
        co_await waitSeconds(0.08);
        play(typingsound);
        if (missionhead) missionhead->text += c;
    }
}
