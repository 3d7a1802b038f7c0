#pragma once
// A sound card that pulls the mixer from a thread of its own (DeviceServices opens it).
#include <string>

namespace bm {

class AudioMixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    virtual const std::string& driver() const = 0;
    // Starts pulling `mixer`, which must outlive this output (or the next start()).
    virtual void start(AudioMixer& mixer) = 0;
};

}  // namespace bm
