#pragma once
// What the game reads: the named axes and buttons of this frame, merged from the keyboard,
// mouse and gamepad bindings, the script and the on-screen controls (TouchInputSystem.h).
// A name no source knows reads 0 / false; so does everything when no engine or no touch
// input is running. Values stay the same for the whole frame, inside fixed steps too.
//
// Axes are -1..1 ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "HCrawlJoystick", ...).
// Buttons: held, pressed this frame (down), released this frame (up); each press gives
// exactly one down and one up, a quick tap included.
#include <string_view>

#include "engine/input/RawInput.h"

namespace bm::touch {

class Input {
public:
    static float getAxis(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);

    // Keys the game reads by themselves rather than by a control name.
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);

    // How visible the on-screen controls should be (OnScreenFade.h): 1 shown .. 0 faded.
    static float controlsOpacity();
};

}  // namespace bm::touch
