/*
 * Each enable sets the intro's visibility from a flag, then latches that flag.
 */
#include "content/missions/IntroShownOnce.h"

namespace content {

void IntroShownOnce::onEnable() {
    if (intro) intro->setActive(!shown_);
    shown_ = true;
}

}  // namespace content
