/*
 * A head count taken at intervals sets a target level, and each frame walks the source's volume
 * towards it, so the sound stays smooth although the count changes in steps.
 */
#include "content/world/CrowdMurmur.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "kits/traffic/TrafficController.h"

namespace content {

using namespace bm;

void CrowdMurmur::count() {
    const traffic::TrafficController* traffic = traffic::TrafficController::instance.get();
    const AudioListener* listener = AudioListener::current();
    // A missing controller or listener, or a fullCrowd of zero, fades the murmur out and keeps the
    // division below from running.
    if (!traffic || !listener || fullCrowd <= 0) {
        wanted_ = 0.f;
        return;
    }
    const int near =
        traffic->liveWithin(traffic::TrafficCount::Humans, listener->transform().position(), hearing);
    // With the defaults, 6 people near give 0.45 * 6 / 12 = 0.225; from 12 up the ratio stays at
    // 1.
    wanted_ = loudest * std::min(1.f, static_cast<float>(near) / static_cast<float>(fullCrowd));
}

void CrowdMurmur::update() {
    const float dt = Time::unscaledDeltaTime();
    clock_ -= dt;
    if (clock_ <= 0.f) {
        clock_ = countInterval;
        count();
    }
    auto* source = getComponent<AudioSource>();
    if (!source) return;
    // The min and max stop the last step from overshooting the target.
    const float step = glide * dt;
    source->volume = source->volume < wanted_ ? std::min(wanted_, source->volume + step)
                                              : std::max(wanted_, source->volume - step);
    if (source->volume <= 0.f) {
        if (source->isPlaying()) source->stop();
    } else if (!source->isPlaying()) {
        source->play();
    }
}

}  // namespace content
