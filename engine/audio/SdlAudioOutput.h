#pragma once
// The sound card through SDL: a callback on SDL's audio thread pulls the mixer. Opened at
// 48 kHz float stereo (SDL converts to whatever the device really takes).
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace bm {

class SdlAudioOutput final : public AudioOutput {
public:
    // Null when no device opens (no driver, no card); `error` says why.
    static std::unique_ptr<SdlAudioOutput> open(std::string* error = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;

    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    const std::string& driver() const override { return driver_; }
    void start(AudioMixer& mixer) override;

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
