#include "engine/audio/SoundSynth.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/audio/SynthNoise.h"
#include "engine/core/Math.h"
#include "engine/core/Str.h"

namespace bm {
namespace {

constexpr float kTwoPi = 2.f * kPi;
constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// One-pole low-pass: smooths white noise into a rumble or a hiss.
struct LowPass {
    float a, y = 0.f;
    explicit LowPass(float cutoffHz) : a(1.f - std::exp(-kTwoPi * cutoffHz / kRate)) {}
    float operator()(float x) { return y += a * (x - y); }
};

ClipRef make(const char* name, float seconds, const std::function<float(float t, size_t i)>& f) {
    const size_t n = static_cast<size_t>(seconds * kRate);
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = Mathf::clamp(f(static_cast<float>(i) / kRate, i), -1.f, 1.f);
    return std::make_shared<AudioClip>(name, SoundSynth::kSampleRate, 1, std::move(s));
}

// Short linear ramps at both ends so a one-shot starts and stops without a pop.
float edges(float t, float length, float ramp = 0.004f) {
    return Mathf::clamp01(t / ramp) * Mathf::clamp01((length - t) / ramp);
}

}  // namespace

ClipRef SoundSynth::click() {
    SynthNoise noise(1);
    return make("click", 0.03f, [&](float t, size_t) {
        const float env = std::exp(-t * 220.f);
        return (0.6f * std::sin(kTwoPi * 2200.f * t) + 0.3f * noise.next()) * env * edges(t, 0.03f, 0.0005f);
    });
}

ClipRef SoundSynth::footstep(int variation) {
    const uint32_t v = static_cast<uint32_t>(variation);
    SynthNoise noise(100 + v);
    const float thud = 70.f + 17.f * static_cast<float>(v % 5);  // body of the step
    const float length = 0.11f + 0.02f * static_cast<float>(v % 4);
    LowPass grit(1800.f + 700.f * static_cast<float>(v % 3));  // the scrape of the sole
    return make(str("footstep", variation).c_str(), length, [&, thud, length](float t, size_t) {
        const float body = std::sin(kTwoPi * thud * t) * std::exp(-t * 45.f);
        const float scrape = grit(noise.next()) * std::exp(-t * 30.f);
        return (0.7f * body + 0.8f * scrape) * edges(t, length);
    });
}

std::vector<ClipRef> SoundSynth::footsteps(int count) {
    std::vector<ClipRef> out;
    for (int i = 0; i < count; ++i) out.push_back(footstep(i));
    return out;
}

ClipRef SoundSynth::engineHum() {
    // One second of 55 Hz and its harmonics: whole cycles of each, so the loop is seamless.
    return make("engine hum", 1.f, [](float t, size_t) {
        float s = 0.f;
        const float partials[] = {1.f, 0.5f, 0.35f, 0.2f, 0.12f};
        for (int h = 0; h < 5; ++h) s += partials[h] * std::sin(kTwoPi * 55.f * (h + 1) * t);
        // A slow wobble of 2 Hz (two whole cycles a loop) makes it sound like a running engine.
        return 0.35f * s * (0.85f + 0.15f * std::sin(kTwoPi * 2.f * t));
    });
}

ClipRef SoundSynth::siren() {
    // Pitch 900 +- 300 Hz over a 2 s wail; the phase integral over the loop is 1800 whole
    // cycles, so the loop is seamless.
    constexpr float period = 2.f;
    return make("siren", period, [](float t, size_t) {
        const float phase = 900.f * t - 300.f * period / kTwoPi * (std::cos(kTwoPi * t / period) - 1.f);
        const float x = std::sin(kTwoPi * phase);
        return 0.45f * (x + 0.2f * std::sin(2.f * kTwoPi * phase));
    });
}

ClipRef SoundSynth::explosion() {
    SynthNoise noise(7);
    LowPass rumble(180.f), crack(3000.f);
    return make("explosion", 1.6f, [&](float t, size_t) {
        const float low = rumble(noise.next()) * 3.f * std::exp(-t * 2.2f);
        const float high = crack(noise.next()) * std::exp(-t * 9.f);
        const float boom = std::sin(kTwoPi * (45.f - 10.f * t) * t) * std::exp(-t * 3.f);
        return (0.6f * low + 0.5f * high + 0.5f * boom) * edges(t, 1.6f, 0.002f);
    });
}

ClipRef SoundSynth::gunshot() {
    SynthNoise noise(13);
    LowPass body(1400.f);
    return make("gunshot", 0.22f, [&](float t, size_t) {
        // A sharp crack of noise over a short low thump.
        const float crack = body(noise.next()) * 2.2f * std::exp(-t * 38.f);
        const float thump = std::sin(kTwoPi * (120.f - 200.f * t) * t) * std::exp(-t * 25.f);
        return (0.7f * crack + 0.5f * thump) * edges(t, 0.22f, 0.0005f);
    });
}

ClipRef SoundSynth::laserHum() {
    // Whole cycles of every partial in 0.5 s, so the loop has no seam.
    return make("laser_hum", 0.5f, [&](float t, size_t) {
        const float hum = std::sin(kTwoPi * 220.f * t) + 0.5f * std::sin(kTwoPi * 442.f * t);
        const float wobble = 0.75f + 0.25f * std::sin(kTwoPi * 8.f * t);
        return 0.35f * hum * wobble;
    });
}

ClipRef SoundSynth::whoosh() {
    SynthNoise noise(11);
    LowPass air(900.f), under(250.f);
    return make("whoosh", 0.55f, [&](float t, size_t) {
        // Band of noise (low-pass minus a lower low-pass) that swells and fades like air rushing past.
        const float n = noise.next();
        const float band = air(n) - under(n);
        const float swell = std::sin(kPi * Mathf::clamp01(t / 0.55f));
        return 1.8f * band * swell * swell;
    });
}

ClipRef SoundSynth::coinChime() {
    return make("coin chime", 0.45f, [](float t, size_t) {
        // Two bright notes, the second a fifth above, like a pickup.
        const float first = t < 0.08f ? std::sin(kTwoPi * 1318.5f * t) * std::exp(-t * 25.f) : 0.f;
        const float u = t - 0.08f;
        const float second = u >= 0.f ? std::sin(kTwoPi * 1975.5f * u) * std::exp(-u * 9.f) : 0.f;
        return 0.5f * (first + second) * edges(t, 0.45f);
    });
}

ClipRef SoundSynth::horn() {
    // Two reeds a minor third apart, rich in odd harmonics (a square-ish wave), the way a
    // car's twin horn sounds.
    constexpr float length = 0.45f;
    return make("horn", length, [](float t, size_t) {
        float x = 0.f;
        for (const float f : {415.f, 494.f})
            for (int h = 1; h <= 7; h += 2)
                x += std::sin(kTwoPi * f * static_cast<float>(h) * t) / static_cast<float>(h);
        return 0.22f * x * edges(t, length, 0.015f);
    });
}

ClipRef SoundSynth::uiBeep() {
    return make("ui beep", 0.09f,
                [](float t, size_t) { return 0.4f * std::sin(kTwoPi * 880.f * t) * edges(t, 0.09f, 0.01f); });
}

ClipRef SoundSynth::menuTheme() {
    // 96 beats a minute, four chords of two bars; every note's envelope closes inside its beat,
    // so the end meets the start without a click.
    constexpr float kBeat = 60.f / 96.f;
    constexpr int kBeats = 32;
    const float roots[] = {110.f, 87.31f, 130.81f, 98.f};  // A2, F2, C3, G2
    const float arpeggio[] = {1.f, 1.5f, 2.f, 2.5198f};    // root, fifth, octave, tenth
    return make("menu theme", kBeat * kBeats, [&](float t, size_t) {
        const int beat = static_cast<int>(t / kBeat) % kBeats;
        const float inBeat = t - static_cast<float>(static_cast<int>(t / kBeat)) * kBeat;
        const float root = roots[beat / 8];
        const float bass =
            std::sin(kTwoPi * root * 0.5f * t) * std::exp(-inBeat * 2.5f) * edges(inBeat, kBeat, 0.01f);
        const float half = kBeat * 0.5f;
        const int step = static_cast<int>(inBeat / half);
        const float inStep = inBeat - static_cast<float>(step) * half;
        const float note = root * arpeggio[(beat * 2 + step) % 4] * 2.f;
        const float lead = (std::sin(kTwoPi * note * t) + 0.3f * std::sin(kTwoPi * note * 2.f * t)) *
                           std::exp(-inStep * 6.f) * edges(inStep, half, 0.005f);
        return 0.32f * bass + 0.16f * lead;
    });
}

}  // namespace bm
