#pragma once
// One event as it reached the raw input (a key, a touch, a named control, a tap), kept so a
// run's input can be written down and played again exactly: RawInput logs every event it is
// given while a log is attached, and apply() gives one back to a RawInput.
#include <string>

#include "engine/core/Math.h"

namespace bm {

class RawInput;

struct InputEvent {
    enum class Kind {
        Key,
        MouseButton,
        MouseMotion,
        MouseWheel,
        Touch,
        PadConnected,
        PadButton,
        PadAxis,
        NamedButton,
        NamedAxis,
        Tap,
    };
    Kind kind = Kind::Key;
    int code = 0;        // key, mouse or pad button, pad axis, touch phase
    int pad = 0;         // pad index
    long long id = 0;    // touch id
    bool down = false;   // buttons; pad connected; touch made from the mouse
    Vec2 position{0.f};  // mouse, touch
    Vec2 delta{0.f};     // mouse motion
    float value = 0.f;   // wheel, axes
    std::string name;    // named controls, taps
};

void apply(RawInput& input, const InputEvent& event);

}  // namespace bm
