/*
 * Both clips are computed sample by sample as mono floats, then clamped and wrapped by one helper.
 * The cry sums harmonics of a gliding pitch and is kept for reuse once made, while the murmur is
 * filtered noise under a slow swell and is built anew on each call.
 */
#include "content/world/CrowdSounds.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundSynth.h"
#include "engine/audio/SynthNoise.h"
#include "engine/core/Math.h"

namespace content {

using namespace bm;

namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);
constexpr float kTwoPi = 2.f * kPi;

ClipRef clip(std::string name, std::vector<float> samples) {
    for (float& s : samples) s = Mathf::clamp(s, -1.f, 1.f);
    return std::make_shared<AudioClip>(std::move(name), SoundSynth::kSampleRate, 1, std::move(samples));
}

ClipRef makeCry(int variation) {
    // The double remainder keeps a negative variation in range. Voice 5 gets 180 + 45 * 1 = 225 Hz
    // and 0.7 + 0.1 * 2 = 0.9 s.
    const float pitch = 180.f + 45.f * static_cast<float>(((variation % 4) + 4) % 4);
    const float seconds = 0.7f + 0.1f * static_cast<float>(((variation % 3) + 3) % 3);
    const size_t n = static_cast<size_t>(seconds * kRate);
    std::vector<float> s(n);
    float phase = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The voice rises at the shock, then falls away, with a little vibrato.
        const float glide = t < 0.08f ? 1.f + t * 2.f : 1.16f - 0.45f * (t - 0.08f) / seconds;
        // The phase is summed step by step, since computing it from t would make the wave jump as
        // the pitch glides. Both glide formulas give 1.16 at 0.08 s, so the pitch does not jump
        // there either.
        phase += kTwoPi * pitch * glide * (1.f + 0.02f * std::sin(kTwoPi * 6.f * t)) / kRate;
        // Harmonics weighted round an "ah" formant (about 700 Hz).
        float v = 0.f;
        for (int h = 1; h <= 8; ++h) {
            const float f = pitch * static_cast<float>(h);
            const float formant =
                std::exp(-std::pow((f - 700.f) / 450.f, 2.f)) + 0.25f / static_cast<float>(h);
            v += formant * std::sin(phase * static_cast<float>(h));
        }
        // Fades of 30 ms in and 250 ms out bring the ends near zero, so the cry neither starts nor
        // stops with a click.
        const float attack = Mathf::clamp01(t / 0.03f), release = Mathf::clamp01((seconds - t) / 0.25f);
        s[i] = 0.35f * v * attack * release;
    }
    return clip("pedestrian cry " + std::to_string(variation), std::move(s));
}

}  // namespace

ClipRef pedestrianCry(int variation) {
    // Four pitches by three lengths: a crowd shares these dozen clips.
    constexpr int kVoices = 12;
    static std::vector<ClipRef> made(kVoices);
    // Four and three share no factor, so voices 0 to 11 meet each pairing of pitch and length
    // once; -1 wraps to 11.
    const int voice = ((variation % kVoices) + kVoices) % kVoices;
    if (!made[static_cast<size_t>(voice)]) made[static_cast<size_t>(voice)] = makeCry(voice);
    return made[static_cast<size_t>(voice)];
}

ClipRef crowdMurmur() {
    // Whole seconds of a 2 Hz syllable rhythm loop without a click.
    constexpr float seconds = 4.f;
    const size_t n = static_cast<size_t>(seconds * kRate);
    std::vector<float> s(n);
    SynthNoise noise(29);
    float low = 0.f, lower = 0.f;
    // One-pole low-pass weights for cutoffs of 1200 and 300 Hz; subtracting the lower output from
    // the higher leaves the band between them.
    const float a = 1.f - std::exp(-kTwoPi * 1200.f / kRate), b = 1.f - std::exp(-kTwoPi * 300.f / kRate);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float x = noise.next();
        low += a * (x - low);
        lower += b * (x - lower);
        // Voiced band of noise, swelling like several conversations at once.
        const float syllables =
            0.6f + 0.25f * std::sin(kTwoPi * 2.f * t) + 0.15f * std::sin(kTwoPi * 3.25f * t);
        s[i] = 0.5f * (low - lower) * syllables;
    }
    return clip("crowd murmur", std::move(s));
}

}  // namespace content
