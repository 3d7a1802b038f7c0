#pragma once
// The sound card through SDL: a callback on SDL's audio thread pulls the mixer. Opened at
// 48 kHz float stereo (SDL converts to whatever the device really takes).
#include <memory>
#include <string>

namespace bm {

class AudioMixer;

class SdlAudioOutput {
public:
    // Null when no device opens (no driver, no card); `error` says why.
    static std::unique_ptr<SdlAudioOutput> open(std::string* error = nullptr);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    const std::string& driver() const { return driver_; }
    // Starts pulling `mixer` (which must outlive this output, or the next start()).
    void start(AudioMixer& mixer);

private:
    SdlAudioOutput() = default;
    static void callback(void* user, unsigned char* stream, int bytes);
    unsigned device_ = 0;
    int rate_ = 48000;
    int channels_ = 2;
    std::string driver_;
    AudioMixer* mixer_ = nullptr;
};

}  // namespace bm
