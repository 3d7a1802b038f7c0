#include "content/hero/HeroControls.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "content/hero/SpeedLines.h"
#include "content/ui/UiKit.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/weapons.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchJoystick.h"
#include "kits/touch/TouchLookArea.h"

namespace content {

using namespace bm;
using ui::Place;

namespace {

const Vec4 kControl{1.f, 1.f, 1.f, 0.22f};
const Vec4 kKnob{1.f, 1.f, 1.f, 0.45f};
const Vec4 kMeter{0.2f, 0.8f, 1.f, 1.f};
constexpr float kButtonSize = 78.f;
constexpr float kButtonGap = 88.f;
constexpr int kButtonColumns = 5;

touch::TouchJoystick& joystick(GameObject& pad, const char* name, const char* horizontal,
                               const char* vertical) {
    GameObject& stick =
        ui::image(pad, name, {{0.f, 0.f}, {190.f, 190.f}, {260.f, 260.f}}, kControl).gameObject();
    auto& j = stick.addComponent<touch::TouchJoystick>();
    j.horizontalAxis = horizontal;
    j.verticalAxis = vertical;
    j.knob = ui::image(stick, "Knob", {{0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}}, kKnob)
                 .gameObject()
                 .getComponent<RectTransform>();
    return j;
}

// The jump button's pictures: an arrow up on the ground, a double arrow once the swing is
// armed, an arrow off a wall on a surface.
Sprite jumpPicture(const char* name, int arrows, bool wall) {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool on = wall && x < 4;
            for (int a = 0; a < arrows; ++a) {
                const int dy = y - (6 + a * 9), spread = std::abs(x - n / 2);  // a "^" from its tip down
                on = on || (dy >= 0 && dy < 10 && spread >= dy - 2 && spread <= dy);
            }
            t->setPixel(x, y, on ? Vec4(1.f) : Vec4(0.f));
        }
    t->touch();
    t->name = name;
    return Sprite{t, Vec4(0.f), name};
}

// The grid's next cell, from the bottom right corner leftwards and upwards.
GameObject& gridButton(GameObject& pad, const FireButtonRole& role, int index) {
    const float x = -40.f - static_cast<float>(index % kButtonColumns) * kButtonGap;
    const float y = 40.f + static_cast<float>(index / kButtonColumns) * kButtonGap;
    GameObject& b =
        ui::image(pad, role.object, {{1.f, 0.f}, {x, y}, {kButtonSize, kButtonSize}}, kControl).gameObject();
    b.addComponent<touch::TouchButton>().buttonName = role.button;
    return b;
}

void fireButtons(GameObject& pad, weapons& buttons) {
    int index = 0;
    const Place centre{{0.5f, 0.5f}, {0.f, 0.f}, {kButtonSize, kButtonSize}};
    for (const FireButtonRole& role : kFireButtonRoles) {
        GameObject& b = gridButton(pad, role, index);
        if (index == static_cast<int>(FireButton::Jump)) {
            // Its picture is its first child: the input and the crawl change it.
            Image& picture = ui::image(b, "JumpPicture", centre, Vec4(1.f));
            picture.sprite = buttons.jumper[weapons::kJumperGround];
            picture.raycastTarget = false;
        } else {
            ui::label(b, "Label", role.object, 13, centre);
        }
        buttons.firebuttons.emplace_back(&b);
        ++index;
    }
    for (const FireButtonRole& role : kMoveButtons) {
        GameObject& b = gridButton(pad, role, index++);
        ui::label(b, "Label", role.object, 13, centre);
    }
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
    ui::image(canvas, "LookArea", {{0.75f, 0.5f}, {0.f, 0.f}, {640.f, 720.f}}, Vec4(0.f))
        .gameObject()
        .addComponent<touch::TouchLookArea>();
    c.WalkJoystick = &joystick(canvas, "WalkJoystick", "Horizontal", "Vertical");
    c.CrawlJoystick = &joystick(canvas, "CrawlJoystick", "HCrawlJoystick", "VCrawlJoystick");
    c.CrawlJoystick->gameObject().setActive(false);

    auto& buttons = hero.hero->addComponent<weapons>();
    out.buttons = &buttons;
    buttons.jumper = {jumpPicture("jump", 1, false), jumpPicture("jump_swing", 2, false),
                      jumpPicture("jump_off_wall", 1, true)};
    fireButtons(canvas, buttons);
    buttons.maincam = &rig.gameObject();
    buttons.localcrosshair =
        &ui::image(canvas, "localcrosshair", {{0.5f, 0.5f}, {0.f, 0.f}, {24.f, 24.f}}, kKnob).gameObject();
    // A swing start hides every fire button but the jump and the air kick.
    c.totalbtn = buttons.buttonCount();

    auto& input = hero.hero->addComponent<ThirdPersonUserControl>();
    out.input = &input;
    input.Camplayer = &rig;
    ui::image(canvas, "RunMeterFrame", {{0.f, 1.f}, {30.f, -100.f}, {260.f, 22.f}}, ui::kPanel);
    Image& meter = ui::image(canvas, "Runfill", {{0.f, 1.f}, {35.f, -104.f}, {250.f, 14.f}}, kMeter);
    meter.fillMethod = Image::FillMethod::Horizontal;
    input.Runfill = &meter;
    // The refill's press comes with the rewarded-ad flows; until then it only shows.
    GameObject& refill = ui::button(canvas, "Run_adbtn", "REFILL",
                                    {{0.f, 1.f}, {300.f, -90.f}, {140.f, 44.f}}, {}, ui::kAccent)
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
    input.Sprintthings = {&lines};
    // He bowls over what he runs into only while sprinting.
    if (hero.runVolume) input.Sprintthings.emplace_back(hero.runVolume);
    return out;
}

}  // namespace content
