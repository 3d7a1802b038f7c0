#include "engine/audio/AudioListener.h"

#include <atomic>
#include <cmath>

#include "engine/core/Math.h"

namespace bm {
namespace {
std::atomic<float> listenerVolume{1.f};
std::atomic<bool> listenerPaused{false};
std::atomic<float> channelVolumes[2] = {1.f, 1.f};  // effects, music
}  // namespace

float AudioListener::volume() {
    return listenerVolume.load();
}
void AudioListener::setVolume(float v) {
    listenerVolume.store(std::isnan(v) ? 0.f : Mathf::clamp01(v));
}
float AudioListener::channelVolume(AudioSource::Channel channel) {
    if (channel == AudioSource::Channel::Own) return 1.f;
    return channelVolumes[static_cast<int>(channel)].load();
}
void AudioListener::setChannelVolume(AudioSource::Channel channel, float v) {
    if (channel == AudioSource::Channel::Own) return;
    channelVolumes[static_cast<int>(channel)].store(std::isnan(v) ? 0.f : Mathf::clamp01(v));
}
bool AudioListener::paused() {
    return listenerPaused.load();
}
void AudioListener::setPaused(bool p) {
    listenerPaused.store(p);
}

}  // namespace bm
