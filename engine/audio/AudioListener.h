#pragma once
// The ears of the scene. Holds the global volume every source is heard at (the settings'
// master level) and a global pause; both apply to the running engine's audio. The listener
// enabled last is where the scene hears from.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace bm {

class AudioListener : public Behaviour {
public:
    static float volume();
    // Clamped to 0..1; a value that is not a number counts as 0.
    static void setVolume(float v);
    // The level of one channel of sources (effects, music), on top of the master level;
    // clamped like it.
    static float channelVolume(AudioSource::Channel channel);
    static void setChannelVolume(AudioSource::Channel channel, float v);
    static bool paused();
    static void setPaused(bool p);

    // How loud a sound made at `point` is heard, 0..1: in full within a tenth of `range`
    // metres of the listener, fading with the distance to silence at `range`. Sources far
    // away can then stay silent (and cost the mixer nothing). 1 without a listener.
    static float heardAt(Vec3 point, float range);
    // The listener that hears now (the last one enabled), or none.
    static const AudioListener* current();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace bm
