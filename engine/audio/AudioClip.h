#pragma once
// A sound in memory: PCM float samples (interleaved when stereo) at a sample rate. Clips are
// shared between sources and the mixer through shared_ptr<const AudioClip> and never change
// once made, so the audio thread can read them without a lock.
#include <memory>
#include <string>
#include <vector>

namespace bm {

class AudioClip {
public:
    // Channels other than 1 or 2 and rates that are not positive are corrected (and logged);
    // a trailing partial frame is dropped.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& samples() const { return samples_; }
    // One channel of one frame (the mono channel for both sides of a mono clip).
    float sample(size_t frame, int channel) const {
        return samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
    }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace bm
