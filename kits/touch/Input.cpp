/*
 * Answers the game's queries by looking up the current system on each call and keeping nothing
 * itself. Named controls come from the merged control table, while keys come straight from the
 * engine's raw input, past bindings and muting.
 */
#include "kits/touch/Input.h"

#include "kits/touch/TouchInputSystem.h"

namespace bm::touch {
namespace {

ButtonState buttonState(std::string_view name) {
    const TouchInputSystem* system = TouchInputSystem::current();
    if (!system) return {};
    // An unknown name makes find return -1, which the table answers with an empty state.
    return system->controls().button(system->controls().find(name));
}

ButtonState keyState(Key key) {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->input().key(key) : ButtonState{};
}

}  // namespace

float Input::getAxis(std::string_view name) {
    const TouchInputSystem* system = TouchInputSystem::current();
    return system ? system->controls().axis(system->controls().find(name)) : 0.f;
}

bool Input::getButton(std::string_view name) {
    return buttonState(name).held;
}
bool Input::getButtonDown(std::string_view name) {
    return buttonState(name).pressed;
}
bool Input::getButtonUp(std::string_view name) {
    return buttonState(name).released;
}

bool Input::getKey(Key key) {
    return keyState(key).held;
}
bool Input::getKeyDown(Key key) {
    return keyState(key).pressed;
}
bool Input::getKeyUp(Key key) {
    return keyState(key).released;
}

float Input::controlsOpacity() {
    const TouchInputSystem* system = TouchInputSystem::current();
    // With no touch input running, controls count as fully shown.
    return system ? system->fade().opacity() : 1.f;
}

}  // namespace bm::touch
