#pragma once
// The menu's icons, painted in code (no image files in the build): white shapes on a clear
// ground that an image tints, except the coin and the two flags, which carry their colours.
#include "engine/ui/Sprite.h"

namespace content::icons {

bm::Sprite coin();
bm::Sprite lock();
bm::Sprite play();
bm::Sprite gear();
bm::Sprite star();
bm::Sprite globe();
bm::Sprite grid();
bm::Sprite shield();
bm::Sprite arrowLeft();
bm::Sprite arrowRight();
bm::Sprite check();
bm::Sprite power();
bm::Sprite flagEnglish();
bm::Sprite flagSpanish();
bm::Sprite gift();
bm::Sprite share();
bm::Sprite eye();

}  // namespace content::icons
