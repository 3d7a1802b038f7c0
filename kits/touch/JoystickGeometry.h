#pragma once
// The geometry of an on-screen joystick: a finger's offset from the stick's centre becomes a
// knob position (kept within the radius) and two axis values in -1..1. Screen pixels grow
// right and down; the axes grow right and up, so pushing the knob up walks forward.
#include "engine/core/Math.h"

namespace bm::touch {

struct JoystickGeometry {
    float radius = 75.f;    // pixels the knob may travel from the centre
    float deadZone = 0.1f;  // fraction of the radius that reads 0 (a resting thumb drifts)

    // The knob's offset from the centre for a finger at `offset` (pixels).
    Vec2 knob(Vec2 offset) const;
    // The axes for a finger at `offset`: the length past the dead zone is stretched back to
    // 0..1, so the values grow smoothly from the dead zone's edge to full at the radius.
    Vec2 axes(Vec2 offset) const;
};

}  // namespace bm::touch
