#pragma once
// The hero's input and the on-screen controls it works with: the walk and crawl joysticks,
// the look area, the fire buttons of the `weapons` component (named for their roles, in the
// order of the roles' indices), the sprint meter with its refill offer, the sprint overlay and
// the screen crosshair.
#include <iterator>

#include "content/hero/HeroBuilder.h"
#include "game/player/FreeLookCam.h"
#include "game/weapons/weapons.h"

class ThirdPersonUserControl;

namespace bm::touch {
class ThumbLayout;
}

namespace content {

// The fire buttons: object name and the named button it drives, in the order of the roles
// (FireButton). Where two
// objects drive one named button (the fire pairs) the object names tell them apart.
struct FireButtonRole {
    const char* object;
    const char* button;
};
inline constexpr FireButtonRole kFireButtonRoles[] = {
    {"Laser", "Laser"},
    {"Punch", "Punch"},
    {"Roll", "Roll"},
    {"Jump", "Jump"},
    {"superkick", "superkick"},
    {"wleft", "wleft"},
    {"wright", "wright"},
    {"Rock", "Rock"},
    {"Blackhole", "Blackhole"},
    {"WeaponSwitch", "WeaponSwitch"},
    {"gunshoot", "gunshoot"},
    {"gunshootLeft", "gunshoot"},
    {"Shooton", "Shooton"},
    {"combo", "combo"},
    {"carspawn", "carspawn"},
    {"rocketshoot", "gunshoot"},
    {"rocketshootLeft", "gunshoot"},
};
static_assert(std::size(kFireButtonRoles) == static_cast<size_t>(FireButton::Count));
// The move buttons, laid out after the fire buttons but not among them: the air and the
// weapons never hide them.
inline constexpr FireButtonRole kMoveButtons[] = {
    {"Sprint", "Sprint"}, {"Dock", "Dock"}, {"Counter", "Counter"},  // the fight's counter: always at hand
};

struct HeroControls {
    ThirdPersonUserControl* input = nullptr;
    weapons* buttons = nullptr;
    bm::GameObject* canvas = nullptr;
    bm::touch::ThumbLayout* layout = nullptr;  // places and sizes the buttons (settings feed it)
};

// Adds the input and the button data to the hero and builds the controls on a canvas of
// their own, "HeroControls".
HeroControls addHeroControls(bm::Scene& scene, HeroParts& hero, FreeLookCam& rig);

}  // namespace content
