#pragma once
// The briefing of the mission scene: when it starts it types the chosen mission's briefing
// ("selectedlevel") into its text line, a character every 0.03 s after a 0.1 s pause (scaled
// time), with the mission's voice clip, which starts with the first character and again only
// once it has finished while the typing goes on. Skipping starts the briefing afresh.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/IndexGuard.h"

class Korvath_Missions : public bm::Behaviour {
public:
    bm::Ref<bm::Text> missionbottom;
    std::vector<std::string> bottomstatements;
    std::vector<bm::ClipRef> bottomstatementsaudio;
    int n = 0;
    // The mission game manager's sound switch, wired by the mission scene; unset: sound on.
    std::function<bool()> soundchk;

    void start() override;

    bm::Sequence missionbottomread();
    void skipstartstatement();

private:
    bm::SequenceHandle typing_;
    IndexGuard guard_;
};
