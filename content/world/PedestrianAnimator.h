#pragma once
// The pedestrian's animator controller, shared by every pedestrian: "Idle" and "Grounded"
// (the walk) by "Forward", "Airborne" by "OnGround", and "HeadHity", the recoil a kick or a
// punch plays on him. The walk has no root motion of its own: the navigation agent moves him
// and the animation only keeps step with it.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

std::shared_ptr<const bm::AnimatorController> pedestrianAnimator();

}  // namespace content
