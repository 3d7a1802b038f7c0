/*
 * Repairs the arguments once, while the clip is made, so that the accessors can divide and index
 * without checks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace bm {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) {
        Log::warning(str("audio: clip ", name_, " has ", channels_, " channels; read as mono"));
        channels_ = 1;
    }
    if (sampleRate_ <= 0) {
        Log::warning(str("audio: clip ", name_, " has sample rate ", sampleRate_, "; read as 48000"));
        sampleRate_ = 48000;
    }
    // Needs the corrected channel count, or the modulus could divide by zero. Seven stereo samples
    // become six, three whole frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

}  // namespace bm
