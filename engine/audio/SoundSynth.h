#pragma once
// The game's sounds made in code, so the build needs no sound files. Every generator is
// deterministic (the same clip every run); the loopable ones hold a whole number of cycles
// of every partial, so the end joins the start without a click.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bm {

struct SoundSynth {
    static constexpr int kSampleRate = 44100;

    static ClipRef click();
    // Distinct footfalls: variation 0, 1, 2, ... (any int) differ in pitch, length and grit.
    static ClipRef footstep(int variation);
    static std::vector<ClipRef> footsteps(int count = 4);
    static ClipRef engineHum();  // loopable
    static ClipRef siren();      // loopable
    static ClipRef explosion();
    static ClipRef whoosh();  // the rope swing
    static ClipRef gunshot();
    static ClipRef laserHum();  // loopable
    static ClipRef coinChime();
    static ClipRef uiBeep();
    static ClipRef menuTheme();  // loopable: eight bars of a slow synth groove
    static ClipRef horn();       // a car's twin horn
};

}  // namespace bm
