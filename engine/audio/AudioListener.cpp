#include "engine/audio/AudioListener.h"

#include <atomic>
#include <cmath>

#include "engine/core/Math.h"

namespace bm {
namespace {
std::atomic<float> listenerVolume{1.f};
std::atomic<bool> listenerPaused{false};
}  // namespace

float AudioListener::volume() {
    return listenerVolume.load();
}
void AudioListener::setVolume(float v) {
    listenerVolume.store(std::isnan(v) ? 0.f : Mathf::clamp01(v));
}
bool AudioListener::paused() {
    return listenerPaused.load();
}
void AudioListener::setPaused(bool p) {
    listenerPaused.store(p);
}

}  // namespace bm
