/*
 * Judges the generated sounds by measuring their samples: length and loudness for each kind,
 * differences between footsteps, and how well the two loops close. The limits are ranges, so a
 * sound may be retuned within them without breaking a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoundSynth.h"

using namespace bm;

namespace {

// Covers the samples of all channels; an empty clip gives 0 and so fails the audibility check.
float peak(const AudioClip& c) {
    float p = 0.f;
    for (float s : c.samples()) p = std::max(p, std::abs(s));
    return p;
}

// The largest jump between neighbouring samples inside the clip.
float largestStep(const AudioClip& c) {
    float d = 0.f;
    for (size_t i = 1; i < c.frames(); ++i) d = std::max(d, std::abs(c.sample(i, 0) - c.sample(i - 1, 0)));
    return d;
}

}  // namespace

TEST(SoundSynth, EverySoundIsAudibleAndInRange) {
    struct Case {
        ClipRef clip;
        float minSeconds, maxSeconds;
    } cases[] = {
        {SoundSynth::click(), 0.01f, 0.1f},   {SoundSynth::footstep(0), 0.05f, 0.3f},
        {SoundSynth::engineHum(), 0.5f, 2.f}, {SoundSynth::siren(), 1.f, 3.f},
        {SoundSynth::explosion(), 0.8f, 3.f}, {SoundSynth::whoosh(), 0.2f, 1.f},
        {SoundSynth::coinChime(), 0.2f, 1.f}, {SoundSynth::uiBeep(), 0.03f, 0.3f},
        {SoundSynth::horn(), 0.2f, 1.f},
    };
    for (const Case& k : cases) {
        const AudioClip& c = *k.clip;
        EXPECT_GE(c.length(), k.minSeconds) << c.name();
        EXPECT_LE(c.length(), k.maxSeconds) << c.name();
        // The lower limit rules out near silence, the upper one samples that the output would have
        // to clamp.
        EXPECT_GT(peak(c), 0.05f) << c.name();
        EXPECT_LE(peak(c), 1.f) << c.name();
    }
}

TEST(SoundSynth, FootstepsDifferAndLoopsJoinSmoothly) {
    // Entry i must equal footstep(i), which the check of variation 2 below relies on.
    const auto steps = SoundSynth::footsteps(4);
    for (size_t a = 0; a < steps.size(); ++a)
        for (size_t b = a + 1; b < steps.size(); ++b)
            EXPECT_NE(steps[a]->samples(), steps[b]->samples()) << a << " " << b;
    // The same variation is the same sound every run.
    EXPECT_EQ(SoundSynth::footstep(2)->samples(), steps[2]->samples());

    for (const ClipRef& loop : {SoundSynth::engineHum(), SoundSynth::siren()}) {
        const AudioClip& c = *loop;
        // In a loop the last sample is followed by the first, and a larger jump there would be
        // heard as a click. With a largest inner step of 0.1, the seam may be up to 0.105.
        const float seam = std::abs(c.sample(0, 0) - c.sample(c.frames() - 1, 0));
        EXPECT_LE(seam, largestStep(c) * 1.05f) << c.name() << ": the wrap is no bigger than a step inside";
    }
}
