#pragma once
// Which keys, mouse buttons and gamepad controls drive which named axis or button.
//
// Source texts, as written in the bindings file:
//   button sources  "Space", "E", "1" (key names as RawInput names them), "mouse:Left",
//                   "pad:A" (a pad button), "pad:TriggerRight" (a pad axis pushed past 0.5)
//   axis sources    {"negative": "A", "positive": "D"}       keys: -1, 0 or 1
//                   {"pad": "LeftX", "scale": 1, "deadZone": 0.2}
//                   {"mouse": "X", "scale": 0.05, "while": "mouse:Right"}
//                       mouse movement in pixels this frame times scale, only while the
//                       "while" button source is held (no "while": always)
// Pads: every connected pad counts; sticks read right and up positive. The mouse moves in
// screen pixels, y down, so the default "Mouse Y" has a negative scale to make up positive.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/RawInput.h"

namespace bm::touch {

struct ButtonSource {
    enum class Kind { Key, Mouse, PadButton, PadAxis } kind = Kind::Key;
    Key key = Key::Unknown;
    MouseButton mouse = MouseButton::Left;
    PadButton padButton = PadButton::A;
    PadAxis padAxis = PadAxis::TriggerRight;

    static constexpr float kPadAxisThreshold = 0.5f;

    // Reads "Space", "mouse:Left", "pad:A" or "pad:TriggerRight"; nullopt for anything else.
    static std::optional<ButtonSource> parse(std::string_view text);
    ButtonState read(const RawInput& input) const;
};

struct AxisSource {
    enum class Kind { Keys, Pad, Mouse } kind = Kind::Keys;
    Key negative = Key::Unknown, positive = Key::Unknown;
    PadAxis padAxis = PadAxis::LeftX;
    bool mouseY = false;  // mouse movement along x or y
    float scale = 1.f;
    float deadZone = 0.2f;  // pads only: fraction of the stick's travel that reads 0
    std::optional<ButtonSource> whileHeld;

    float read(const RawInput& input) const;
};

struct Bindings {
    std::map<std::string, std::vector<ButtonSource>, std::less<>> buttons;
    std::map<std::string, std::vector<AxisSource>, std::less<>> axes;
};

// A pad stick's value with the dead zone taken out and the rest stretched back to 0..1.
float applyDeadZone(float value, float deadZone);

}  // namespace bm::touch
