#pragma once
// What the "HeroTest" scene adds for playing the hero: the follow camera, the guidance arrow,
// the on-screen controls and the input, the training yard (HeroTestYard.h), and surfaces to climb: a block
// with a flat roof, two towers and a canopy to crawl under, all on the crawlable layer. Everything stands
// behind the hero's start (z < -10), clear of the walking test pieces.
#include "content/hero/HeroBuilder.h"
#include "engine/core/Scene.h"

namespace content {

void addHeroTestPlayArea(bm::Scene& scene, HeroParts& hero);

// The block: its front face looks towards the start (+z), its roof is flat.
inline constexpr float kHeroTestBlockFaceZ = -17.f;
inline constexpr float kHeroTestBlockRoofY = 8.f;
inline constexpr float kHeroTestBlockHalfWidth = 5.f;  // along x, centred on x = 0
inline constexpr float kHeroTestBlockDepth = 6.f;
// The west tower's east face, and the canopy on it: its underside is the ceiling.
inline constexpr float kHeroTestTowerEastFaceX = -16.f;
inline constexpr bm::Vec3 kHeroTestCanopyUnderside{-13.f, 6.f, -15.f};  // centre of the underside
inline constexpr float kHeroTestCanopyHalfWidth = 3.f;                  // along x; along z it is 4
// The east tower's west face.
inline constexpr float kHeroTestEastTowerFaceX = 16.f;
inline constexpr float kHeroTestEastTowerCentreZ = -15.f;

}  // namespace content
