/*
 * Runs the click actions only while the control reports itself interactable.
 */
#include "engine/ui/Button.h"

namespace bm {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick.invoke(this, "onClick");
    return true;
}

}  // namespace bm
