// The on-screen controls as a player meets them: fingers and the mouse on a gameplay canvas,
// read back through the game's named controls.
#include <gtest/gtest.h>

#include "kits/touch/Input.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchInputSystem.h"
#include "kits/touch/TouchJoystick.h"
#include "kits/touch/TouchLookArea.h"
#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;
using namespace bm::touch;

namespace {

using Phase = Touch::Phase;

// Canvas (1280 x 720, one unit a pixel): the look area over the right half, two buttons on
// it, a walk stick (200 x 200, travel radius 100) at the bottom left with its knob.
struct Hud {
    TouchButton* jump = nullptr;
    TouchButton* punch = nullptr;
    TouchJoystick* stick = nullptr;
    RectTransform* knob = nullptr;
    TouchLookArea* look = nullptr;
    UiWorld world{[this](Scene& s) {
        GameObject& c = uiCanvas(s, "gameplaycontrols");
        GameObject& lookArea = uiRect(s, "LookArea", c, {640, 0}, {640, 720});
        lookArea.addComponent<Image>().color = Vec4(0.f);
        look = &lookArea.addComponent<TouchLookArea>();
        jump = &button(s, c, "JumpButton", "Jump", {1100, 100});
        punch = &button(s, c, "PunchButton", "Punch", {950, 100});
        GameObject& stickObject = uiRect(s, "WalkJoystick", c, {100, 100}, {200, 200});
        stickObject.addComponent<Image>();
        stick = &stickObject.addComponent<TouchJoystick>();
        GameObject& knobObject = s.createGameObject("Knob");
        knobObject.transform().setParent(&stickObject.transform());
        knob = &knobObject.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {80, 80});
        knobObject.addComponent<Image>();
        stick->knob = knob;
    }};

    static TouchButton& button(Scene& s, GameObject& canvas, const char* object, const char* name,
                               Vec2 corner) {
        GameObject& o = uiRect(s, object, canvas, corner, {100, 100});
        o.addComponent<Image>();
        auto& b = o.addComponent<TouchButton>();
        b.buttonName = name;
        return b;
    }
    RawInput& input() { return world.input(); }
    void touch(long long finger, Vec2 at, Phase phase = Phase::Began) {
        input().touchEvent(finger, at, phase);
    }
    void frame() { world.frame(); }
    static std::string seen(std::string_view name) {
        return std::string(Input::getButtonDown(name) ? "P" : "") + (Input::getButton(name) ? "H" : "") +
               (Input::getButtonUp(name) ? "R" : "");
    }
    static Vec2 centre(const Component& c) { return UiWorld::centre(c); }
};

}  // namespace

TEST(TouchButtons, EveryFingerWorksItsOwnButton) {
    Hud hud;
    const Vec2 jump = Hud::centre(*hud.jump), punch = Hud::centre(*hud.punch);
    hud.touch(1, jump);
    hud.touch(2, punch);
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "PH");
    EXPECT_EQ(Hud::seen("Punch"), "PH");

    hud.touch(1, jump, Phase::Ended);
    hud.touch(2, punch + Vec2(10, 0), Phase::Moved);  // still on it
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "R");
    EXPECT_EQ(Hud::seen("Punch"), "H");

    hud.touch(2, punch + Vec2(0, -200), Phase::Moved);  // slid off, across the look area
    hud.frame();
    EXPECT_EQ(Hud::seen("Punch"), "R");
    EXPECT_EQ(Input::getAxis("Mouse Y"), 0.f);  // the finger stays the button's
    hud.touch(2, punch, Phase::Moved);          // and back
    hud.frame();
    EXPECT_EQ(Hud::seen("Punch"), "PH");
    hud.touch(2, punch, Phase::Ended);
    hud.frame();
    EXPECT_EQ(Hud::seen("Punch"), "R");
}

TEST(TouchButtons, TwoFingersOnOneButtonAreOnePressAndAQuickTapIsSeen) {
    Hud hud;
    const Vec2 jump = Hud::centre(*hud.jump);
    hud.touch(1, jump);
    hud.frame();
    hud.touch(2, jump + Vec2(20, 20));
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "H");
    hud.touch(1, jump, Phase::Ended);
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "H");
    hud.touch(2, jump, Phase::Ended);
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "R");

    // Down and up between two frames.
    hud.touch(3, jump);
    hud.touch(3, jump, Phase::Ended);
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "PH");
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "R");
}

TEST(TouchButtons, AButtonSwitchedOffUnderAFingerLetsGo) {
    Hud hud;
    const Vec2 jump = Hud::centre(*hud.jump);
    hud.touch(1, jump);
    hud.frame();
    hud.jump->interactable = false;
    hud.touch(1, jump + Vec2(5, 0), Phase::Moved);
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "R");
    hud.jump->interactable = true;
    hud.touch(1, jump, Phase::Moved);  // the finger is no longer the button's
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "");
    hud.touch(1, jump, Phase::Ended);
    hud.touch(2, jump);  // a new one is
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "PH");
}

TEST(TouchButtons, TheMouseWorksThemTooAndTheArrowsNeverFocusThem) {
    Hud hud;
    hud.input().mouseMotion(Hud::centre(*hud.punch), Vec2(1, 0));
    hud.input().mouseButtonEvent(MouseButton::Left, true);
    hud.frame();
    EXPECT_EQ(Hud::seen("Punch"), "PH");
    hud.input().mouseButtonEvent(MouseButton::Left, false);
    hud.frame();
    EXPECT_EQ(Hud::seen("Punch"), "R");
    hud.frame();
    EXPECT_EQ(Hud::seen("Punch"), "");  // no second press from the click that ends it

    hud.world.key(Key::Down);
    hud.input().padButtonEvent(0, PadButton::DpadLeft, true);
    hud.frame();
    EXPECT_EQ(hud.world.ui().focused(), nullptr);
}

TEST(TouchJoysticks, TheFingerSteersWithinTheRadiusAndLettingGoCentres) {
    Hud hud;
    const Vec2 centre = Hud::centre(*hud.stick);
    hud.touch(1, centre + Vec2(55, 0));  // dead zone 0.1 of 100 px
    hud.frame();
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.f);
    EXPECT_NEAR(hud.knob->anchoredPosition.x, 55.f, 1e-4f);

    hud.touch(1, centre + Vec2(0, -300), Phase::Moved);  // far up, past the rim
    hud.touch(2, centre + Vec2(-50, 0));                 // a second finger does not take over
    hud.frame();
    EXPECT_NEAR(Input::getAxis("Vertical"), 1.f, 1e-4f);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.f, 1e-4f);
    EXPECT_NEAR(hud.knob->anchoredPosition.y, 100.f, 1e-4f);  // the rim, canvas up

    hud.touch(1, centre, Phase::Ended);
    hud.frame();
    EXPECT_EQ(Input::getAxis("Vertical"), 0.f);
    EXPECT_EQ(hud.knob->anchoredPosition, Vec2(0.f));
}

TEST(TouchJoysticks, HidingOrResettingLetsGoOfTheFinger) {
    Hud hud;
    const Vec2 centre = Hud::centre(*hud.stick);
    hud.touch(1, centre + Vec2(100, 0));
    hud.frame();
    EXPECT_NEAR(Input::getAxis("Horizontal"), 1.f, 1e-4f);
    hud.stick->resetJoystick();
    hud.touch(1, centre + Vec2(90, 0), Phase::Moved);  // the finger no longer steers it
    hud.frame();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.f);

    hud.touch(1, centre, Phase::Ended);
    hud.touch(2, centre + Vec2(-100, 0));
    hud.frame();
    EXPECT_NEAR(Input::getAxis("Horizontal"), -1.f, 1e-4f);
    hud.stick->gameObject().setActive(false);  // the crawl stick takes over: this one is hidden
    EXPECT_EQ(hud.knob->anchoredPosition, Vec2(0.f));
    hud.touch(2, centre + Vec2(-80, 0), Phase::Moved);
    hud.frame();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.f);
    hud.stick->gameObject().setActive(true);
    hud.frame();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.f);  // shown again at rest
}

TEST(TouchLookAreas, ADragTurnsTheCameraByItsDeltaScaled) {
    Hud hud;
    const Vec2 start{800, 300};
    hud.touch(1, start);
    hud.frame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);
    hud.touch(1, start + Vec2(4, -3), Phase::Moved);
    hud.touch(1, start + Vec2(6, -5), Phase::Moved);  // two moves in one frame add up
    hud.frame();
    EXPECT_NEAR(Input::getAxis("Mouse X"), 0.6f, 1e-4f);
    EXPECT_NEAR(Input::getAxis("Mouse Y"), 0.5f, 1e-4f);  // dragged up: look up
    hud.frame();                                          // the finger rests
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);

    hud.touch(2, start + Vec2(0, 100));  // a second finger does not drag
    hud.touch(2, start + Vec2(-50, 100), Phase::Moved);
    hud.frame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);

    // The mouse drags it the same way.
    hud.touch(1, start, Phase::Ended);
    hud.touch(2, start, Phase::Ended);
    hud.frame();
    hud.input().mouseMotion(start, Vec2(1, 0));
    hud.input().mouseButtonEvent(MouseButton::Left, true);
    hud.frame();
    hud.input().mouseMotion(start - Vec2(5, 0), Vec2(-5, 0));
    hud.frame();
    EXPECT_NEAR(Input::getAxis("Mouse X"), -0.5f, 1e-4f);
}

TEST(OnScreenFading, TheControlsFadeWhileTheKeyboardIsUsedAndATouchBringsThemBack) {
    Hud hud;
    const Image* jumpImage = hud.jump->getComponent<Image>();
    const Image* knobImage = hud.knob->getComponent<Image>();
    hud.frame();
    EXPECT_EQ(jumpImage->alphaFactor(), 1.f);
    hud.input().keyEvent(Key::W, true);
    for (int i = 0; i < 15; ++i) hud.frame();  // a quarter of a second
    EXPECT_NEAR(jumpImage->alphaFactor(), 0.5f, 0.02f);
    for (int i = 0; i < 30; ++i) hud.frame();
    EXPECT_EQ(jumpImage->alphaFactor(), 0.f);
    EXPECT_EQ(knobImage->alphaFactor(), 0.f);
    hud.touch(1, Hud::centre(*hud.jump));  // a faded button still takes the touch
    hud.frame();
    EXPECT_EQ(Hud::seen("Jump"), "PH");
    EXPECT_EQ(jumpImage->alphaFactor(), 1.f);
    EXPECT_EQ(knobImage->alphaFactor(), 1.f);
}
