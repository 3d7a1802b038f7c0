#pragma once
// The pictures of the seated controls, painted in code like the hero's: one icon per control
// object ("SteerLeft", "Accelerate", "Handbrake", "Ascend", "GetOut", ...). A name without an
// icon of its own gets a plain dot.
#include <string>

#include "engine/ui/Sprite.h"

namespace content {

bm::Sprite drivingIcon(const std::string& object);

}  // namespace content
