/*
 * Works the weapons through named buttons, each in a pair of steps: the first sets a weapon off
 * and waits for its effect in the game, the second waits for that effect to end. For the gun and
 * the laser the second step also releases the button. Progress is read from the live weapon
 * objects, not assumed from the input sent.
 */
#include "content/demo/DemoWeaponsLeg.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/weapons/EGA_LaserNew.h"
#include "game/weapons/WeaponController.h"

namespace content {

using namespace bm;

namespace {

WeaponController* controller() {
    return WeaponController::ins.get();
}

int gunShots() {
    const WeaponController* w = controller();
    // Slot 1 holds the gun and slot 0 the laser. Without a controller or launcher the count is 0.
    const auto* gun = w ? weaponkit::launcherAt(w->WeaponLists, 1) : nullptr;
    return gun ? gun->shotsFired() : 0;
}

bool beamDrawn() {
    const WeaponController* w = controller();
    const auto* laser = w ? weaponkit::launcherAt(w->WeaponLists, 0) : nullptr;
    const auto* beam = laser ? laser->gameObject().getComponentInChildren<EGA_LaserNew>() : nullptr;
    // A missing link on the way to the line means no beam, which the release step accepts as
    // ended.
    const auto* line = beam ? beam->getComponent<LineRenderer>() : nullptr;
    return line && line->enabled();
}

}  // namespace

std::vector<AttractDemo::Step> weaponsLeg() {
    auto shotsBefore = std::make_shared<int>(0);
    return {
        {"shoot", 4,
         [shotsBefore](RawInput& in) {
             *shotsBefore = gunShots();
             in.namedButtonEvent("gunshoot", true);
         },
         nullptr, [shotsBefore] { return gunShots() >= *shotsBefore + 8; }},
        {"", 2, [](RawInput& in) { in.namedButtonEvent("gunshoot", false); }, nullptr,
         [] { return controller() && !controller()->shoot; }},
        {"laser", 4, [](RawInput& in) { in.namedButtonEvent("Laser", true); }, nullptr, beamDrawn},
        {"", 2, [](RawInput& in) { in.namedButtonEvent("Laser", false); }, nullptr,
         [] { return !beamDrawn(); }},
        {"blackhole", 3, nullptr, [](RawInput& in, double t) { in.namedButtonEvent("Blackhole", t < 0.1); },
         [] { return controller() && controller()->blackhole && controller()->blackhole->activeSelf(); }},
        // The power hides the other buttons while it lasts: the tour goes on once they are back.
        {"", 5, nullptr, nullptr,
         [] { return !controller() || !controller()->blackhole || !controller()->blackhole->activeSelf(); }},
    };
}

}  // namespace content
