#pragma once
// Plays clips on its object: one main clip (play, stop, pause, loop) and any number of
// overlapping one-shots. Volume, pitch, mute and loop may change while playing; they reach
// the mixer at the end of the frame. A source that is disabled or on an inactive object stops
// and plays nothing; with playOnAwake it starts its clip each time it becomes enabled.
//
// Sound runs in real time: slow motion and pause (the time scale) do not change it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace bm {

class AudioSource : public Behaviour {
public:
    // Which of the listener's channel volumes it is heard at (AudioListener::channelVolume);
    // Own: none, its volume alone (a source whose volume already carries the player's level).
    enum class Channel { Effects, Music, Own };
    Channel channel = Channel::Effects;
    ClipRef clip;
    float volume = 1.f;  // 0..1
    float pitch = 1.f;   // playback speed, 0.01..8
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    AudioSource() = default;
    // A copy has the settings, not the playing voices.
    AudioSource(const AudioSource& other);

    void play();
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1.f);
    // Stops the main clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    // The main clip or a one-shot is sounding (paused counts as not playing).
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return position_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        uint64_t id = 0;
        std::string clip;
        float scale = 1.f;
        bool main = false;
        float sentGain = -1.f, sentPitch = -1.f;
        bool sentLoop = false;
    };
    std::vector<Voice> voices_;
    bool paused_ = false;
    float position_ = 0.f;
};

}  // namespace bm
