/*
 * Turns source texts into ButtonSource values and samples button and axis sources against one
 * frame of RawInput. parse picks the device from the text's prefix, and read later switches on the
 * stored kind, so the fields of other kinds are ignored. Pad readings merge the connected pads
 * first; pad axes then pass through the dead zone and the scale. No state is kept between calls.
 */
#include "kits/touch/Bindings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Str.h"

namespace bm::touch {
namespace {

constexpr int kPads = 4;  // RawInput keeps up to four

constexpr const char* kMouseNames[] = {"Left", "Right", "Middle"};
// parse casts a name's index straight to MouseButton, so the names must stand in the enum's order;
// this checks only that the counts agree.
static_assert(std::size(kMouseNames) == static_cast<size_t>(MouseButton::Count));

constexpr std::string_view kMousePrefix = "mouse:";
constexpr std::string_view kPadPrefix = "pad:";

// Keeps the sign of the strongest pad: readings of 0.3 and -0.8 give -0.8. On equal magnitudes the
// lower pad index wins.
float padValue(const RawInput& input, PadAxis axis) {
    float strongest = 0.f;
    for (int pad = 0; pad < kPads; ++pad) {
        if (!input.padPresent(pad)) continue;
        const float v = input.padAxis(pad, axis);
        if (std::abs(v) > std::abs(strongest)) strongest = v;
    }
    return strongest;
}

}  // namespace

std::optional<ButtonSource> ButtonSource::parse(std::string_view text) {
    ButtonSource s;
    if (startsWith(text, kMousePrefix)) {
        const std::string_view name = text.substr(kMousePrefix.size());
        for (size_t i = 0; i < std::size(kMouseNames); ++i) {
            if (name == kMouseNames[i]) {
                s.kind = Kind::Mouse;
                s.mouse = static_cast<MouseButton>(i);
                return s;
            }
        }
        return std::nullopt;
    }
    if (startsWith(text, kPadPrefix)) {
        const std::string name(text.substr(kPadPrefix.size()));
        bool ok = false;
        // Button names are tried before axis names, so a name known as both would become a button.
        s.padButton = padButtonFromName(name, &ok);
        if (ok) {
            s.kind = Kind::PadButton;
            return s;
        }
        s.padAxis = padAxisFromName(name, &ok);
        if (ok) {
            s.kind = Kind::PadAxis;
            return s;
        }
        return std::nullopt;
    }
    s.key = keyFromName(std::string(text));
    if (s.key == Key::Unknown) return std::nullopt;
    return s;
}

ButtonState ButtonSource::read(const RawInput& input) const {
    switch (kind) {
        case Kind::Key:
            return input.key(key);
        case Kind::Mouse:
            return input.mouseButton(mouse);
        case Kind::PadButton: {
            ButtonState merged;
            for (int pad = 0; pad < kPads; ++pad) {
                if (!input.padPresent(pad)) continue;
                const ButtonState s = input.padButton(pad, padButton);
                merged.held = merged.held || s.held;
                merged.pressed = merged.pressed || s.pressed;
                merged.released = merged.released || s.released;
            }
            return merged;
        }
        // Either direction of travel counts: -0.7 reads as held, exactly 0.5 does not.
        case Kind::PadAxis: {
            // Only the level is known; the control table makes the edges.
            return {std::abs(padValue(input, padAxis)) > kPadAxisThreshold, false, false};
        }
    }
    return {};
}

float applyDeadZone(float value, float deadZone) {
    // The upper limit keeps the divisor below from reaching zero.
    deadZone = std::clamp(deadZone, 0.f, 0.99f);
    const float magnitude = std::abs(value);
    if (magnitude <= deadZone) return 0.f;
    // With a dead zone of 0.2, a value of -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5.
    return std::copysign(std::min((magnitude - deadZone) / (1.f - deadZone), 1.f), value);
}

float AxisSource::read(const RawInput& input) const {
    switch (kind) {
        case Kind::Keys: {
            // An unbound side counts as not held, and both keys held together cancel out to 0.
            const float up = positive != Key::Unknown && input.key(positive).held ? 1.f : 0.f;
            const float down = negative != Key::Unknown && input.key(negative).held ? 1.f : 0.f;
            return (up - down) * scale;
        }
        case Kind::Pad:
            return applyDeadZone(padValue(input, padAxis), deadZone) * scale;
        case Kind::Mouse: {
            if (whileHeld && !whileHeld->read(input).held) return 0.f;
            const Vec2 d = input.mouseDelta();
            return (mouseY ? d.y : d.x) * scale;
        }
    }
    return 0.f;
}

}  // namespace bm::touch
