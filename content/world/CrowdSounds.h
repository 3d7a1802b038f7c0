#pragma once
// The crowd's sounds, made in code: a pedestrian's cry when he is knocked down or killed, and
// the murmur of a busy street. Deterministic (the same clip every run).
#include "engine/audio/AudioClip.h"

namespace content {

// A falling "aah": variation 0, 1, ... differ in pitch and length (voices of several people).
bm::ClipRef pedestrianCry(int variation);
// Voices and steps far off, loopable.
bm::ClipRef crowdMurmur();

}  // namespace content
