#pragma once
// The pictures of the hero's on-screen controls, painted in code: one icon per control (by
// its object name), the round backing every control sits on, the jump button's three states
// and the screen reticle. Each is made once per run and shared.
#include <functional>
#include <map>
#include <string>

#include "engine/ui/IconPainter.h"
#include "engine/ui/Sprite.h"

namespace content {

// The icon `name` painted by `paint` on a square canvas of `size` pixels, once per run, on the
// shared icon atlas.
bm::Sprite paintedIcon(const std::string& name, const std::function<void(bm::IconPainter&)>& paint,
                       int size = 96);
// Painters by control name; iconFrom() paints `object`'s as the icon prefix + object, or a
// plain dot for a name the table lacks.
using IconPainters = std::map<std::string, std::function<void(bm::IconPainter&)>>;
bm::Sprite iconFrom(const IconPainters& table, const std::string& prefix, const std::string& object);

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
