#pragma once
// The engine's sound: the sources of the scenes, the mixer and the output it feeds.
//
// With a device (the windowed game) the mixer runs on SDL's audio thread. Headless (tests,
// the attract demo, a machine without a sound card) there is no device: the system runs the
// same mixer itself at the end of every frame, by the frame's real time, so clips end, loops
// wrap and isPlaying() turns false exactly as they would with sound.
//
// Either way every play, one-shot, stop, pause and natural end is written to history() with
// the frame, the engine time, the clip, the object and the volume and pitch it played at.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace bm {

class AudioSource;
class AudioOutput;

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Pause, Resume, End };
    Kind kind = Kind::Play;
    long long frame = 0;
    double time = 0;  // scaled engine time
    std::string clip;
    std::string object;
    float volume = 1.f;  // the source's volume times the one-shot's scale
    float pitch = 1.f;
    bool loop = false;
    bool muted = false;
};
const char* audioEventName(AudioEvent::Kind kind);

class AudioSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Audio;
    static constexpr size_t kHistoryLimit = 10000;

    // useDevice: open the sound card through SDL (falls back to no device, logged once).
    AudioSystem(Engine& engine, bool useDevice);
    ~AudioSystem() override;

    static AudioSystem* find();

    void beginFrame() override;
    void endFrame() override;

    bool hasDevice() const { return output_ != nullptr; }
    AudioMixer& mixer() { return *mixer_; }
    // Oldest first; the oldest entries go beyond kHistoryLimit.
    const std::deque<AudioEvent>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    // Headless only: the samples mixed at the end of the last frame (interleaved stereo).
    const std::vector<float>& lastMix() const { return scratch_; }

    // --- for AudioSource ---
    void addSource(AudioSource& s);
    void removeSource(AudioSource& s);
    void startVoice(AudioSource& s, const ClipRef& clip, float scale, bool main);
    void stopVoices(AudioSource& s);
    void pauseVoices(AudioSource& s, bool paused);

private:
    void record(AudioEvent::Kind kind, const AudioSource& s, const std::string& clip, float scale, bool loop);
    void syncParams();
    void applyReport();

    Engine& engine_;
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Ref<AudioSource>> sources_;
    std::deque<AudioEvent> history_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0.0;
    uint64_t nextVoice_ = 1;
    float sentMaster_ = -1.f;
    bool sentPause_ = false;
};

}  // namespace bm
