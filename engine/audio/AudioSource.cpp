/*
 * Holds the settings and the list of sounding voices, and leaves the mixer work to AudioSystem.
 * Without an audio system nothing starts, while stop and pause still update the local state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace bm {

// voices_, paused_ and position_ keep their defaults; copied ids would let two sources control the
// same mixer voices.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      channel(other.channel),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

void AudioSource::play() {
    AudioSystem* audio = AudioSystem::find();
    if (!audio || !clip || !isActiveAndEnabled()) return;
    audio->startVoice(*this, clip, 1.f, true);
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    AudioSystem* audio = AudioSystem::find();
    if (!audio || !oneShot || !isActiveAndEnabled()) return;
    audio->startVoice(*this, oneShot, volumeScale, false);
}

void AudioSource::stop() {
    if (AudioSystem* audio = AudioSystem::find()) audio->stopVoices(*this);
    // Cleared only after stopVoices(), which needs the ids and does not empty the list itself.
    voices_.clear();
    paused_ = false;
    position_ = 0.f;
}

void AudioSource::pause() {
    // With no voices there is nothing to pause, so paused_ stays false.
    if (paused_ || voices_.empty()) return;
    paused_ = true;
    if (AudioSystem* audio = AudioSystem::find()) audio->pauseVoices(*this, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* audio = AudioSystem::find()) audio->pauseVoices(*this, false);
}

bool AudioSource::isPlaying() const {
    return !voices_.empty() && !paused_;
}

void AudioSource::onEnable() {
    if (AudioSystem* audio = AudioSystem::find()) audio->addSource(*this);
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    // Stopping first lets the Stop event be recorded while the voices are still listed.
    stop();
    if (AudioSystem* audio = AudioSystem::find()) audio->removeSource(*this);
}

}  // namespace bm
