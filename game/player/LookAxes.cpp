#include "game/player/LookAxes.h"

#include "engine/core/Engine.h"

namespace {

// Pixels of mouse travel to axis units, and stick deflection to axis units per frame.
constexpr float kMouseSensitivity = 0.1f;
constexpr float kStickSensitivity = 2.f;

}  // namespace

float lookAxis(std::string_view name) {
    bm::Engine* engine = bm::Engine::tryCurrent();
    if (!engine) return 0.f;
    const bm::RawInput& in = engine->input();
    const bool horizontal = name == "Mouse X";
    float value = in.namedAxisValue(std::string(name));
    if (!horizontal && name != "Mouse Y") return value;
    // Screen y grows downwards; the look axis grows upwards.
    value += horizontal ? in.mouseDelta().x * kMouseSensitivity : -in.mouseDelta().y * kMouseSensitivity;
    if (in.padPresent(0)) {
        const float stick = in.padAxis(0, horizontal ? bm::PadAxis::RightX : bm::PadAxis::RightY);
        value += (horizontal ? stick : -stick) * kStickSensitivity;
    }
    return value;
}
