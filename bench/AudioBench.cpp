// The cost of mixing: one device buffer (1024 frames at 48 kHz, 21 ms of sound) with a busy
// street's worth of voices playing at once, pitched so every voice resamples.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSynth.h"

namespace bm {
namespace {

void BM_MixBuffer(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    AudioMixer mixer(48000, 2);
    const ClipRef clips[] = {SoundSynth::engineHum(), SoundSynth::siren(), SoundSynth::whoosh()};
    for (int v = 0; v < voices; ++v)
        mixer.play(static_cast<uint64_t>(v + 1), clips[v % 3], {0.2f, 0.9f + 0.01f * v, true});
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = voices;
}
BENCHMARK(BM_MixBuffer)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
