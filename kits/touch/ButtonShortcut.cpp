/*
 * Polls a named control each frame and presses the Button on the same object on its down edge.
 */
#include "kits/touch/ButtonShortcut.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "kits/touch/Input.h"

namespace bm::touch {

void ButtonShortcut::onEnable() {
    shownFrame_ = Time::frameCount();
}

void ButtonShortcut::update() {
    if (control.empty() || Time::frameCount() == shownFrame_ || !Input::getButtonDown(control)) return;
    // With no current engine there is no pause to respect, and the press goes ahead.
    if (Engine* engine = Engine::tryCurrent(); engine && engine->clock().pauseHeld()) return;
    if (auto* button = getComponent<Button>()) button->press();
}

}  // namespace bm::touch
