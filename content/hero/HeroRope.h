#pragma once
// The rope's looks and the anchor's drift: the texture frames `linecontroller` steps through,
// and the anchor's own animation that sways it from side to side above the hero while he is
// in the air (which side it is on when a swing starts decides which way he leans).
#include "content/hero/HeroBuilder.h"

namespace content {

inline constexpr float kRopeAnchorSway = 3.f;        // m either side of the hero
inline constexpr float kRopeAnchorSwayPeriod = 2.f;  // s

void dressHeroRope(HeroParts& hero);

}  // namespace content
