#include "game/weapons/weapons.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void weapons::reportMissing(const char* what, int index) {
    // A scene with a shorter list than the roles name is a wiring fault, not a reason to stop
    // the frame: once in the log is enough to find it.
    if (!missingReported_) {
        missingReported_ = true;
        bm::Log::warning(gameObject().name() + ": weapons has no " + what + " " + std::to_string(index) +
                         "; calls for missing entries are skipped");
    }
}

void weapons::setButtonActive(int index, bool active) {
    if (index < 0 || index >= buttonCount() || !firebuttons[index]) {
        reportMissing("fire button", index);
        return;
    }
    firebuttons[index]->setActive(active);
}

void weapons::setButtonsActive(int first, int last, bool active) {
    for (int i = first; i <= last; ++i) setButtonActive(i, active);
}

void weapons::setJumpSprite(int index) {
    if (index < 0 || index >= static_cast<int>(jumper.size())) {
        reportMissing("jump sprite", index);
        return;
    }
    constexpr int jump = static_cast<int>(FireButton::Jump);
    if (jump >= buttonCount() || !firebuttons[jump]) {
        reportMissing("fire button", jump);
        return;
    }
    bm::Transform* picture = firebuttons[jump]->transform().getChild(0);
    bm::Image* image = picture ? picture->gameObject().getComponent<bm::Image>() : nullptr;
    if (!image) {
        reportMissing("picture on fire button", jump);
        return;
    }
    image->sprite = jumper[index];
}
