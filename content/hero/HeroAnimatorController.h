#pragma once
// The hero's animator controller: locomotion ("Grounded", "Airborne", "Crouching"), the rope
// moves ("Swing", "DockFly", "Crawl", "stand_to_roll"), the fight and power moves, death, and
// an upper-body layer for aiming and the phone. Layer 0 is the one the game queries.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

std::shared_ptr<const bm::AnimatorController> makeHeroAnimatorController();

}  // namespace content
