#pragma once
// The street enemy's animator controller: "Idle" and "Walk" by the movement parameters, and
// the triggered "AirPunch" (impact frame: "HitEvent"), "Hit" and "Death" (never left).
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

std::shared_ptr<const bm::AnimatorController> streetEnemyAnimator();

}  // namespace content
