/*
 * Switches `gamesound` off and the panel's own audio source on.
 */
#include "game/frontend/panelsound.h"

#include "engine/audio/AudioSource.h"

void panelsound::onEnable() {
    if (gamesound) gamesound->setActive(false);
    if (auto* own = getComponent<bm::AudioSource>()) own->setEnabled(true);
}
