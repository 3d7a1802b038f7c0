/*
 * Types one mission's briefing letter by letter and keeps the handle of the running typewriter, so
 * that a skip can replace it.
 */
#include "game/frontend/Korvath_Missions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Str.h"
#include "game/core/SavedKeys.h"

using namespace bm;

void Korvath_Missions::start() {
    n = guard_.fit(SavedKeys::selectedlevel.name, SavedKeys::selectedlevel.get(), bottomstatements.size());
    typing_ = startSequence(missionbottomread());
}

Sequence Korvath_Missions::missionbottomread() {
    if (missionbottom) missionbottom->text.clear();
    co_await waitSeconds(0.1);
    // Tested after the pause, on the value n has then: with no briefing for it, the line stays
    // cleared.
    if (!IndexGuard::fits(n, bottomstatements.size())) co_return;
    for (const std::string& c : utf8Characters(bottomstatements[n])) {
        co_await waitSeconds(0.03);
        // A missing source, a switched-off sound or a mission without a clip only silences the
        // briefing; the letters go on.
        auto* voice = getComponent<AudioSource>();
        if ((!soundchk || soundchk()) && voice && !voice->isPlaying() &&
            IndexGuard::fits(n, bottomstatementsaudio.size())) {
            voice->clip = bottomstatementsaudio[n];
            voice->play();
        }
        if (missionbottom) missionbottom->text += c;
    }
}

void Korvath_Missions::skipstartstatement() {
    // Two typewriters on one line would interleave their letters: the running one stops first.
    stopSequence(typing_);
    typing_ = startSequence(missionbottomread());
}
