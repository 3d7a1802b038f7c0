#pragma once
// Sums the playing voices into the output: each voice is a clip at a gain and a pitch
// (resampled linearly to the output rate), looping or not; the sum is scaled by the master
// gain and clamped to -1..1.
//
// Threads: the game thread posts commands (play, stop, pause, parameters) and collects reports
// (voices that ended, positions); the device thread calls render(). The two meet only in two
// short critical sections that swap vectors, so neither side waits for the other's work. The
// headless engine calls render() itself from the game thread, with the same code.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bm {

struct VoiceParams {
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool operator==(const VoiceParams&) const = default;
};

class AudioMixer {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.f;

    explicit AudioMixer(int sampleRate = 48000, int channels = 2);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // --- game thread ---
    void play(uint64_t voice, ClipRef clip, VoiceParams params);
    void stop(uint64_t voice);
    void setPaused(uint64_t voice, bool paused);
    void setParams(uint64_t voice, VoiceParams params);
    void setMasterGain(float gain);
    void setAllPaused(bool paused);

    struct Report {
        std::vector<uint64_t> ended;  // played to the end (stopped voices are not reported)
        std::vector<std::pair<uint64_t, double>> positions;  // seconds into the clip, after the last render
    };
    // What happened since the last call. Clips of ended voices are released here, on the
    // caller's thread.
    Report collect();

    // --- device thread ---
    // Fills `frames` frames (interleaved channels) of output.
    void render(float* out, int frames);

private:
    struct Command {
        enum class Kind { Play, Stop, Pause, Resume, Params, Master, PauseAll, ResumeAll } kind;
        uint64_t voice = 0;
        ClipRef clip;
        VoiceParams params;
        float value = 0.f;
    };
    struct Voice {
        uint64_t id;
        ClipRef clip;
        VoiceParams params;
        double position = 0.0;  // in clip frames
        bool paused = false;
    };

    void post(Command c);
    void apply(Command& c);
    // Adds one voice into the output; false when it reached its end.
    bool mixVoice(Voice& v, float* out, int frames) const;

    const int sampleRate_;
    const int channels_;

    std::mutex commandLock_;
    std::vector<Command> posted_;

    // Owned by the rendering thread.
    std::vector<Command> applying_;
    std::vector<Voice> voices_;
    float master_ = 1.f;
    bool allPaused_ = false;

    std::mutex reportLock_;
    std::vector<uint64_t> ended_;
    std::vector<ClipRef> endedClips_;
    std::vector<std::pair<uint64_t, double>> positions_;
};

}  // namespace bm
