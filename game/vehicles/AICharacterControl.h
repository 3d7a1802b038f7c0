#pragma once
// The walker of one pedestrian. For now only what the pedestrian's health reads is here: its
// death sounds, the second of which plays when it is killed. Still missing: wandering on the
// navigation mesh, facing the hero and falling when a car hits it; they come with the
// pedestrians of the living city.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class AICharacterControl : public bm::Behaviour {
public:
    std::vector<bm::ClipRef> deathSoundClips;
};
