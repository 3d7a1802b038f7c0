#pragma once
// The hero's animation clips, made in code: one per state of the hero's controller, named
// after the state.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace content {

// Root motion of the locomotion states at "Forward" = 1 and "Turn" = 1 (before the
// character's own multipliers).
inline constexpr float kHeroRunSpeed = 4.f;       // m/s
inline constexpr float kHeroCrouchSpeed = 1.6f;   // m/s
inline constexpr float kHeroRootTurnRate = 90.f;  // degrees/s

// Vertical speed (m/s, "Jump") below which an airborne hero is falling rather than jumping.
inline constexpr float kHeroFallSpeed = -4.f;

// The rope swing: the arc's length forward and its lowest point below the start.
inline constexpr float kSwingLength = 18.f;
inline constexpr float kSwingDip = 4.f;

using HeroClips = std::map<std::string, std::shared_ptr<const bm::AnimationClip>>;

HeroClips makeHeroClips();

}  // namespace content
