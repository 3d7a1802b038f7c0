#include "content/vehicles/DrivingIcons.h"

#include "content/hero/HeroIcons.h"
#include "engine/ui/IconPainter.h"

namespace content {

using namespace bm;

namespace {

// A road sign's turn arrow: a stem up, bending over to a head pointing sideways. Painted for
// the left turn; `mirror` flips it for the right.
void turnArrow(IconPainter& p, bool mirror) {
    const auto x = [mirror](float v) { return mirror ? 1.f - v : v; };
    p.line({x(0.64f), 0.86f}, {x(0.64f), 0.52f}, 0.13f);
    if (mirror)
        p.arc({x(0.44f), 0.52f}, 0.2f, 0.13f, 180.f, 270.f);
    else
        p.arc({0.44f, 0.52f}, 0.2f, 0.13f, 270.f, 360.f);
    p.polygon({{x(0.14f), 0.32f}, {x(0.44f), 0.1f}, {x(0.44f), 0.54f}});
}

// A pedal with grooves across it: tall and narrow for the gas, wide and low for the brake.
void pedal(IconPainter& p, Vec2 from, Vec2 to, int grooves) {
    p.roundedBox(from, to, 0.08f);
    const float step = (to.y - from.y) / static_cast<float>(grooves + 1);
    for (int k = 1; k <= grooves; ++k) {
        const float y = from.y + step * static_cast<float>(k);
        p.erase().line({from.x + 0.07f, y}, {to.x - 0.07f, y}, 0.04f);
    }
}

// A door seen from the side, its frame open, with an arrow through it.
void door(IconPainter& p, float left, bool out) {
    p.roundedBox({left, 0.14f}, {left + 0.38f, 0.86f}, 0.05f);
    p.erase().roundedBox({left + 0.08f, 0.22f}, {left + 0.3f, 0.78f}, 0.03f);
    if (out) {
        p.line({0.42f, 0.5f}, {0.74f, 0.5f}, 0.1f);
        p.polygon({{0.92f, 0.5f}, {0.72f, 0.32f}, {0.72f, 0.68f}});
    } else {
        p.line({0.08f, 0.5f}, {0.42f, 0.5f}, 0.1f);
        p.polygon({{0.6f, 0.5f}, {0.4f, 0.32f}, {0.4f, 0.68f}});
    }
}

// The rotor over a big arrow up or down.
void lift(IconPainter& p, bool up) {
    p.line({0.16f, 0.14f}, {0.84f, 0.14f}, 0.06f);
    p.line({0.5f, 0.14f}, {0.5f, 0.24f}, 0.06f);
    if (up) {
        p.polygon({{0.5f, 0.3f}, {0.8f, 0.6f}, {0.2f, 0.6f}});
        p.roundedBox({0.4f, 0.56f}, {0.6f, 0.88f}, 0.03f);
    } else {
        p.roundedBox({0.4f, 0.3f}, {0.6f, 0.62f}, 0.03f);
        p.polygon({{0.5f, 0.9f}, {0.8f, 0.58f}, {0.2f, 0.58f}});
    }
}

const IconPainters& painters() {
    static const IconPainters table = {
        {"SteerLeft", [](IconPainter& p) { turnArrow(p, false); }},
        {"SteerRight", [](IconPainter& p) { turnArrow(p, true); }},
        {"Accelerate",
         [](IconPainter& p) {
             pedal(p, {0.32f, 0.12f}, {0.68f, 0.88f}, 4);
         }},
        {"Reverse",
         [](IconPainter& p) {
             pedal(p, {0.16f, 0.3f}, {0.84f, 0.72f}, 2);
         }},
        {"Handbrake",
         [](IconPainter& p) {
             // The lever up from its housing, the release button on its end.
             p.roundedBox({0.14f, 0.72f}, {0.6f, 0.88f}, 0.05f);
             p.line({0.32f, 0.76f}, {0.7f, 0.28f}, 0.12f);
             p.disc({0.72f, 0.24f}, 0.11f);
             p.erase().disc({0.72f, 0.24f}, 0.045f);
         }},
        {"LookBack",
         [](IconPainter& p) {
             // The rear-view mirror on its stalk.
             p.line({0.5f, 0.6f}, {0.5f, 0.84f}, 0.07f);
             p.roundedBox({0.1f, 0.26f}, {0.9f, 0.62f}, 0.14f);
             p.erase().roundedBox({0.17f, 0.33f}, {0.83f, 0.55f}, 0.08f);
             p.roundedBox({0.36f, 0.4f}, {0.64f, 0.5f}, 0.03f);  // the car behind
         }},
        {"GetOut", [](IconPainter& p) { door(p, 0.1f, true); }},
        {"GetIn", [](IconPainter& p) { door(p, 0.5f, false); }},
        {"Ascend", [](IconPainter& p) { lift(p, true); }},
        {"Descend", [](IconPainter& p) { lift(p, false); }},
    };
    return table;
}

}  // namespace

Sprite drivingIcon(const std::string& object) {
    // The seated weapon is the car's missile: the hero's rocket picture.
    if (object == "VehicleFire") return heroIcon("rocketshoot");
    return iconFrom(painters(), "drive_", object);
}

}  // namespace content
