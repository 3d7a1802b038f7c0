/*
 * Drives AudioMixer directly, with no sound device: play starts a voice under an id, render fills
 * a buffer of interleaved samples, and collect reports which voices ended and where the others
 * stand. Playback moves only by the frames rendered, so positions and single samples can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"

using namespace bm;

namespace {

// The defaults match the mixers' 48000 Hz, so at pitch 1 one clip frame is used per output frame.
ClipRef clipOf(std::vector<float> samples, int rate = 48000, int channels = 1) {
    return std::make_shared<AudioClip>("test", rate, channels, std::move(samples));
}

// Each sample tells its own index: in a ramp of 100, reading 0.3 means that frame 30 was played.
std::vector<float> ramp(int n) {
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) s[i] = static_cast<float>(i) / n;
    return s;
}

// The buffer starts at 123, far outside the output range, so a sample that render fails to write
// is noticed.
std::vector<float> render(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * m.channels(), 123.f);
    m.render(out.data(), frames);
    return out;
}

}  // namespace

TEST(AudioMixer, GainPitchAndRateShapeTheOutput) {
    // At 24000 Hz each output frame advances half a clip frame: output frame 10 reads clip frame
    // 5, which is 0.05.
    struct Case {
        const char* what;
        int clipRate;
        float gain, pitch;
        // out[i] for frame i of a 100-frame ramp clip (value i / 100)
        float expectAt10, expectAt30;
    } cases[] = {
        {"as is", 48000, 1.f, 1.f, 0.10f, 0.30f},
        {"half volume", 48000, 0.5f, 1.f, 0.05f, 0.15f},
        {"double pitch reads every other frame", 48000, 1.f, 2.f, 0.20f, 0.60f},
        {"a 24 kHz clip plays at its own speed", 24000, 1.f, 1.f, 0.05f, 0.15f},
        {"gain above one is clamped by the output only", 48000, 3.f, 1.f, 0.30f, 0.90f},
    };
    for (const Case& k : cases) {
        AudioMixer m(48000, 2);
        m.play(1, clipOf(ramp(100), k.clipRate), {k.gain, k.pitch, false});
        const std::vector<float> out = render(m, 40);
        // Two channels are interleaved, so frame 10 has its left sample at index 20 and its right
        // one at 21.
        EXPECT_NEAR(out[10 * 2], k.expectAt10, 1e-5f) << k.what;
        EXPECT_NEAR(out[10 * 2 + 1], k.expectAt10, 1e-5f) << k.what << " (mono to both sides)";
        EXPECT_NEAR(out[30 * 2], k.expectAt30, 1e-5f) << k.what;
    }
}

TEST(AudioMixer, VoicesSumClampAndEnd) {
    AudioMixer m(48000, 2);
    m.play(1, clipOf(std::vector<float>(50, 0.8f)), {});
    m.play(2, clipOf(std::vector<float>(50, 0.8f)), {});
    m.play(3, clipOf({0.25f, -0.5f, 0.25f, -0.5f}, 48000, 2), {});  // stereo: left 0.25, right -0.5
    std::vector<float> out = render(m, 60);
    EXPECT_FLOAT_EQ(out[0], 1.f);       // 0.8 + 0.8 + 0.25, clamped
    EXPECT_FLOAT_EQ(out[1], 1.f);       // 0.8 + 0.8 - 0.5 = 1.1, clamped
    EXPECT_FLOAT_EQ(out[4 * 2], 1.f);   // the short stereo clip is over
    EXPECT_FLOAT_EQ(out[55 * 2], 0.f);  // all over: silence, not the old buffer
    AudioMixer::Report r = m.collect();
    EXPECT_EQ(r.ended, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_TRUE(r.positions.empty());
    EXPECT_TRUE(m.collect().ended.empty());  // reported once
}

TEST(AudioMixer, LoopsWrapStopsAndPausesHold) {
    AudioMixer m(48000, 2);
    m.play(1, clipOf(ramp(100)), {1.f, 1.f, true});
    // 250 frames through a 100-frame loop are two full rounds and 50 frames more.
    render(m, 250);
    AudioMixer::Report r = m.collect();
    EXPECT_TRUE(r.ended.empty());
    ASSERT_EQ(r.positions.size(), 1u);
    EXPECT_NEAR(r.positions[0].second, 50.0 / 48000.0, 1e-9);

    m.setPaused(1, true);
    std::vector<float> out = render(m, 10);
    EXPECT_FLOAT_EQ(out[0], 0.f);
    // A paused voice is still reported, with its position unchanged.
    EXPECT_NEAR(m.collect().positions[0].second, 50.0 / 48000.0, 1e-9);
    m.setPaused(1, false);
    // Rendering this one frame reads sample 50 and moves the voice on to 51, which the master gain
    // check then reads.
    out = render(m, 1);
    EXPECT_NEAR(out[0], 0.5f, 1e-5f);  // resumes where it was

    m.setMasterGain(0.5f);
    out = render(m, 1);
    EXPECT_NEAR(out[0], 0.255f, 1e-5f);  // frame 51 at half the master level

    m.stop(1);
    out = render(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.f);
    r = m.collect();
    EXPECT_TRUE(r.ended.empty());  // stopped is not ended
    EXPECT_TRUE(r.positions.empty());
}

TEST(AudioMixer, BadSamplesAndParametersNeverReachTheDevice) {
    AudioMixer m(48000, 2);
    m.play(1, clipOf({NAN, INFINITY, 0.5f}), {});
    m.play(2, clipOf({0.1f, 0.1f, 0.1f}), {NAN, NAN, false});
    m.play(3, clipOf({}), {});  // empty: ends at once
    m.play(4, nullptr, {});     // no clip: ignored
    const std::vector<float> out = render(m, 3);
    for (float s : out) EXPECT_TRUE(std::isfinite(s) && s >= -1.f && s <= 1.f);
    // Index 4 is the left side of frame 2. Voice 1 gives its 0.5 there, and the 0.1 of the voice
    // with NaN gain and pitch must not be added.
    EXPECT_FLOAT_EQ(out[4], 0.5f);
    const auto ended = m.collect().ended;
    EXPECT_NE(std::find(ended.begin(), ended.end(), 3u), ended.end());
}
