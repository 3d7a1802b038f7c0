/*
 * Keeps the global levels and the stack of enabled listeners. The levels and the pause flag are
 * atomics; AudioSystem reads them at the end of a frame and passes on what changed. Enabling
 * pushes a listener on the back and disabling removes it from wherever it stands, so the one
 * enabled before it takes over again.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"

namespace bm {
namespace {
std::atomic<float> listenerVolume{1.f};
std::atomic<bool> listenerPaused{false};
std::atomic<float> channelVolumes[2] = {1.f, 1.f};  // effects, music
// Enabled listeners, the one enabled last at the back (main thread only).
std::vector<const AudioListener*>& enabledListeners() {
    static std::vector<const AudioListener*> listeners;
    return listeners;
}
}  // namespace

void AudioListener::onEnable() {
    enabledListeners().push_back(this);
}

void AudioListener::onDisable() {
    std::erase(enabledListeners(), this);
}

const AudioListener* AudioListener::current() {
    const auto& listeners = enabledListeners();
    return listeners.empty() ? nullptr : listeners.back();
}

float AudioListener::heardAt(Vec3 point, float range) {
    const AudioListener* listener = current();
    if (!listener) return 1.f;
    // The negated test also turns away a NaN range.
    if (!(range > 0.f)) return 0.f;
    const float d = Vector3::distance(point, listener->transform().position());
    if (!std::isfinite(d)) return 0.f;
    const float near = range * 0.1f;
    if (d <= near) return 1.f;
    // With range 50, near is 5; at 27.5 metres fade is 1 - 22.5/45 = 0.5, heard at 0.25.
    const float fade = 1.f - (d - near) / (range - near);
    return fade > 0.f ? fade * fade : 0.f;
}

float AudioListener::volume() {
    return listenerVolume.load();
}
void AudioListener::setVolume(float v) {
    listenerVolume.store(std::isnan(v) ? 0.f : Mathf::clamp01(v));
}
float AudioListener::channelVolume(AudioSource::Channel channel) {
    // Own has no slot in the two-element array, so it must leave before the index.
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
