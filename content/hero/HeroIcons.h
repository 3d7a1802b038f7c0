#pragma once
// The pictures of the hero's on-screen controls, painted in code: one icon per control (by
// its object name), the round backing every control sits on, the jump button's three states
// and the screen reticle. Each is made once per run and shared.
#include <string>

#include "engine/ui/Sprite.h"

namespace content {

// The icon of the control named `object` ("Punch", "gunshoot", "carspawn", ...); a name
// without an icon of its own gets a plain dot.
bm::Sprite heroIcon(const std::string& object);
// The round backing (a disc, tinted by the button's state) and the light rim drawn over it.
bm::Sprite controlBacking();
bm::Sprite controlRim();
// The jump button: 0 on the ground (an arrow up), 1 armed for the swing (a double arrow), 2 on
// a surface (an arrow away from the wall).
bm::Sprite jumpIcon(int state);
// A thin ring with four ticks and a centre dot.
bm::Sprite reticleIcon();

}  // namespace content
