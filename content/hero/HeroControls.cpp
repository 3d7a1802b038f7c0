/*
 * Builds the hero's touch controls on one canvas and hands references to them to the components
 * that use them. addHeroControls makes the look area and the two joysticks, then the layout and
 * the weapons component, and only then the buttons, which need both. A button's object name is the
 * key that ties it together: slotOf finds its place by it and heroIcon its picture. The sprint
 * meter, the refill offer and the speed lines follow, tied to the input component and to
 * SpeedLines.
 */
#include "content/hero/HeroControls.h"

#include <memory>
#include <string>

#include "content/hero/HeroIcons.h"
#include "content/hero/RoundControl.h"
#include "content/hero/SpeedLines.h"
#include "content/ui/HudStatus.h"
#include "content/ui/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/weapons.h"
#include "kits/touch/ThumbLayout.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchJoystick.h"
#include "kits/touch/TouchLookArea.h"

namespace content {

using namespace bm;
using ui::Place;

namespace {

const Vec4 kStick{0.08f, 0.09f, 0.12f, 0.45f};
const Vec4 kKnob{1.f, 1.f, 1.f, 0.55f};
const Vec4 kMeter{0.2f, 0.8f, 1.f, 1.f};
constexpr float kStickSize = 250.f;
const Vec2 kStickCentre{205.f, 205.f};

using Slot = touch::ThumbLayout::Slot;
using Side = touch::ThumbLayout::Side;

// Where each control sits: the jump on the right thumb's spot, attack and fire beside it,
// the rest further out, roughly by how often a player reaches for them. A control missing
// here goes on the outermost arc.
Slot slotOf(const std::string& object) {
    struct Entry {
        const char* object;
        Slot slot;
    };
    // The names must match the object names in kFireButtonRoles and kMoveButtons, or a button
    // loses its place. The gun and the rocket share a slot on each side: fireButtons hides the
    // rocket pair, so at the start only the gun is seen there.
    static const Entry table[] = {
        {"Jump", {Side::Right, 0, 90.f, true}},
        {"combo", {Side::Right, 1, 180.f, true}},
        {"gunshoot", {Side::Right, 1, 90.f, true}},
        {"rocketshoot", {Side::Right, 1, 90.f, true}},
        {"Roll", {Side::Right, 2, 180.f, false}},
        {"Counter", {Side::Right, 2, 158.f, false}},
        {"Punch", {Side::Right, 2, 136.f, false}},
        {"superkick", {Side::Right, 2, 114.f, false}},
        {"Sprint", {Side::Right, 2, 92.f, false}},
        {"Dock", {Side::Right, 3, 182.f, false}},
        {"Laser", {Side::Right, 3, 164.f, false}},
        {"Shooton", {Side::Right, 3, 146.f, false}},
        {"Rock", {Side::Right, 3, 128.f, false}},
        {"Blackhole", {Side::Right, 3, 110.f, false}},
        {"WeaponSwitch", {Side::Right, 3, 92.f, false}},
        {"carspawn", {Side::Right, 4, 140.f, false}},
        {"wleft", {Side::Right, 4, 112.f, false}},
        {"wright", {Side::Right, 4, 94.f, false}},
        // The left hand's fire pair: above the walk stick, towards the middle.
        {"gunshootLeft", {Side::Left, 1, 70.f, true}},
        {"rocketshootLeft", {Side::Left, 1, 70.f, true}},
    };
    // The comparison is of text, since object is a std::string, so it doesn't matter which array
    // the name came from.
    for (const Entry& e : table)
        if (object == e.object) return e.slot;
    // Names that reach this point all get the same slot, so a new button needs an entry of its own
    // in the table.
    return {Side::Right, 4, 165.f, false};
}

touch::TouchJoystick& joystick(GameObject& pad, const char* name, const char* horizontal,
                               const char* vertical) {
    Image& base = ui::image(pad, name, {{0.f, 0.f}, kStickCentre, {kStickSize, kStickSize}}, kStick);
    base.sprite = controlBacking();
    // With the pivot in the middle, kStickCentre is the middle of the base and not one of its
    // corners. The layout is given the same centre and size, so the two must change together.
    base.gameObject().getComponent<RectTransform>()->pivot = Vec2(0.5f);
    GameObject& stick = base.gameObject();
    auto& j = stick.addComponent<touch::TouchJoystick>();
    j.horizontalAxis = horizontal;
    j.verticalAxis = vertical;
    // The knob is a child of the base, anchored at its middle, so it rests in the centre and moves
    // with the stick.
    Image& knob = ui::image(stick, "Knob", {{0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}}, kKnob);
    knob.sprite = controlBacking();
    j.knob = knob.gameObject().getComponent<RectTransform>();
    return j;
}

// A round button with its icon; the layout gives it its place and size.
GameObject& roundButton(GameObject& pad, touch::ThumbLayout& layout, const FireButtonRole& role,
                        const Sprite& icon) {
    const bool jump = std::string(role.object) == "Jump";
    GameObject& b = roundControl(pad, role.object, role.button, icon, jump ? "JumpPicture" : "Icon");
    layout.add(*b.getComponent<RectTransform>(), slotOf(role.object));
    return b;
}

// Fills firebuttons in the order of kFireButtonRoles, so that a FireButton value is also the index
// of its object: "Laser" is 0, "Jump" is 3 and "rocketshootLeft" is 16. The jumper pictures must
// be in place before the call, because the jump button takes its first one from there.
void fireButtons(GameObject& pad, touch::ThumbLayout& layout, weapons& buttons) {
    int index = 0;
    for (const FireButtonRole& role : kFireButtonRoles) {
        const bool jump = index == static_cast<int>(FireButton::Jump);
        GameObject& b = roundButton(pad, layout, role,
                                    jump ? buttons.jumper[weapons::kJumperGround] : heroIcon(role.object));
        buttons.firebuttons.emplace_back(&b);
        ++index;
    }
    // These go into the layout but not into firebuttons, which keeps the indices and the button
    // count those of the fire roles.
    for (const FireButtonRole& role : kMoveButtons) roundButton(pad, layout, role, heroIcon(role.object));
    // On foot the rocket's fire pair waits for rocket mode.
    buttons.setButtonActive(FireButton::RocketFire, false);
    buttons.setButtonActive(FireButton::RocketFireLeft, false);
}

}  // namespace

HeroControls addHeroControls(Scene& scene, HeroParts& hero, FreeLookCam& rig) {
    HeroControls out;
    ThirdPersonCharacter& c = *hero.character;
    GameObject& canvas = ui::canvas(scene, "HeroControls", 1);
    out.canvas = &canvas;
    // The image has zero alpha, so it shows nothing and only gives the look area a rectangle,
    // centred three quarters of the way across the screen.
    ui::image(canvas, "LookArea", {{0.75f, 0.5f}, {0.f, 0.f}, {640.f, 720.f}}, Vec4(0.f))
        .gameObject()
        .addComponent<touch::TouchLookArea>();
    c.WalkJoystick = &joystick(canvas, "WalkJoystick", "Horizontal", "Vertical");
    c.CrawlJoystick = &joystick(canvas, "CrawlJoystick", "HCrawlJoystick", "VCrawlJoystick");
    // Both joysticks lie on the same spot, so only one may be active at a time; walking comes
    // first.
    c.CrawlJoystick->gameObject().setActive(false);

    auto& layout = canvas.addComponent<touch::ThumbLayout>();
    layout.stickCentre = kStickCentre;
    layout.stickSize = kStickSize;
    out.layout = &layout;
    auto& buttons = hero.hero->addComponent<weapons>();
    out.buttons = &buttons;
    // The order is that of jumpIcon's states: ground, swing, surface. It has to come before
    // fireButtons, which reads the ground picture from this list.
    buttons.jumper = {jumpIcon(0), jumpIcon(1), jumpIcon(2)};
    fireButtons(canvas, layout, buttons);
    buttons.maincam = &rig.gameObject();
    Image& reticle = ui::image(canvas, "localcrosshair", {{0.5f, 0.5f}, {0.f, 0.f}, {34.f, 34.f}},
                               Vec4(1.f, 1.f, 1.f, 0.85f));
    reticle.sprite = reticleIcon();
    // The reticle lies over the middle of the screen; as no raycast target it lets touches through
    // to what is under it.
    reticle.raycastTarget = false;
    buttons.localcrosshair = &reticle.gameObject();
    // A swing start hides every fire button but the jump and the air kick.
    c.totalbtn = buttons.buttonCount();

    auto& input = hero.hero->addComponent<ThirdPersonUserControl>();
    out.input = &input;
    input.Camplayer = &rig;
    hud::rowIcon(canvas, hud::Row::Sprint);
    ui::Place frame = hud::barPlace(hud::Row::Sprint);
    ui::image(canvas, "RunMeterFrame", frame, ui::kPanel);
    // The frame's place is reused for the fill, moved in by 3 and made 6 smaller both ways, so a
    // 200 by 20 frame would hold a 194 by 14 fill with an even border round it.
    frame.position += Vec2(3.f, -3.f);
    frame.size -= Vec2(6.f);
    Image& meter = ui::image(canvas, "Runfill", frame, kMeter);
    meter.fillMethod = Image::FillMethod::Horizontal;
    input.Runfill = &meter;
    // The refill is the rewarded video of "Run".
    GameObject& refill =
        ui::button(canvas, "Run_adbtn", "REFILL (AD)", hud::besideBar(hud::Row::Sprint, {120.f, 36.f}),
                   rewardedOffer("Run"), ui::kAccent)
            .gameObject();
    refill.setActive(false);
    input.Run_adbtn = &refill;
    // Streaks rush past while he sprints (the sprint shows them) and while the rope zips him.
    auto& streaks = hero.hero->addComponent<SpeedLines>();
    Image& sprintLines = ui::fillImage(canvas, "SprintLines", Vec4(1.f));
    paintSpeedLines(sprintLines, 0.45f);
    sprintLines.gameObject().setActive(false);
    streaks.sprintLines = &sprintLines;
    Image& zipLines = ui::fillImage(canvas, "ZipLines", Vec4(1.f));
    paintSpeedLines(zipLines, 0.6f);
    zipLines.gameObject().setActive(false);
    streaks.zipLines = &zipLines;
    GameObject& lines = sprintLines.gameObject();
    // The assignment replaces the whole list, so the run volume has to be appended after it.
    input.Sprintthings = {&lines};
    // He bowls over what he runs into only while sprinting.
    if (hero.runVolume) input.Sprintthings.emplace_back(hero.runVolume);
    return out;
}

}  // namespace content
