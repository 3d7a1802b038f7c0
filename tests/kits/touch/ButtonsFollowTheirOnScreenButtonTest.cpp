// Keys, pad buttons and script presses follow their on-screen button: a name whose every
// button is hidden, inactive, switched off or covered reads as not pressed from every source;
// behind a panel that holds the game paused only the panel's own controls act.
#include <gtest/gtest.h>

#include "engine/core/PauseHold.h"
#include "kits/touch/Input.h"
#include "kits/touch/TouchButton.h"
#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;
using namespace bm::touch;

namespace {

// Canvas 1280 x 720: the "Jump" and "Dock" buttons of the game's controls; a panel on a canvas
// above that covers the jump button when shown; a pause panel over everything with a button of
// its own ("Cancel"); a template whose button drives "Roll".
struct Gate : testing::Test {
    TouchButton* jump = nullptr;
    TouchButton* dock = nullptr;
    GameObject* cover = nullptr;
    GameObject* pause = nullptr;
    UiWorld world{[this](Scene& s) {
        GameObject& controls = uiCanvas(s, "HeroControls", 1);
        jump = &button(s, controls, "Jump", {1100, 100});
        dock = &button(s, controls, "Dock", {950, 100});
        GameObject& panels = uiCanvas(s, "Panels", 10);
        cover = &uiRect(s, "loopReward", panels, {1050, 50}, {200, 200});
        cover->addComponent<Image>();
        cover->setActive(false);
        pause = &uiRect(s, "pausedpanel", panels, {0, 0}, {1280, 720});
        pause->addComponent<Image>();
        pause->addComponent<PauseHold>();
        button(s, *pause, "Cancel", {600, 300});
        pause->setActive(false);
        GameObject& prefab = s.createTemplate("RollPrefab");
        prefab.addComponent<RectTransform>();
        prefab.addComponent<TouchButton>().buttonName = "Roll";
    }};

    static TouchButton& button(Scene& s, GameObject& parent, const char* name, Vec2 corner) {
        GameObject& o = uiRect(s, name, parent, corner, {100, 100});
        o.addComponent<Image>();
        auto& b = o.addComponent<TouchButton>();
        b.buttonName = name;
        return b;
    }
    // The key bound to `name` by default, held down for a frame and let go.
    void key(Key k, bool down) { world.input().keyEvent(k, down); }
    static std::string seen(std::string_view name) {
        return std::string(Input::getButtonDown(name) ? "P" : "") + (Input::getButton(name) ? "H" : "") +
               (Input::getButtonUp(name) ? "R" : "");
    }
};

}  // namespace

TEST_F(Gate, AKeyActsOnlyWhileItsButtonCouldBePressed) {
    struct Case {
        const char* name;
        std::function<void(bool)> switchOff;
    };
    const Case cases[] = {
        {"hidden", [&](bool off) { jump->gameObject().setActive(!off); }},
        {"switched off", [&](bool off) { jump->setEnabled(!off); }},
        {"not interactable", [&](bool off) { jump->interactable = !off; }},
        {"covered", [&](bool off) { cover->setActive(off); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.switchOff(true);
        key(Key::Space, true);
        world.frame();
        EXPECT_EQ(seen("Jump"), "");
        // A script's press of the name is held back the same way.
        world.input().namedButtonEvent("Jump", true);
        world.frame();
        EXPECT_EQ(seen("Jump"), "");
        world.input().namedButtonEvent("Jump", false);
        // Still held when the button comes back: no press until it is let go.
        c.switchOff(false);
        world.frame();
        EXPECT_EQ(seen("Jump"), "");
        key(Key::Space, false);
        world.frame();
        key(Key::Space, true);
        world.frame();
        EXPECT_EQ(seen("Jump"), "PH");
        key(Key::Space, false);
        world.frame();
        world.frame();
    }
    // The other button was there all along.
    key(Key::E, true);
    world.frame();
    EXPECT_EQ(seen("Dock"), "PH");
    key(Key::E, false);
    world.frame();
}

TEST_F(Gate, ANameWithoutAButtonInTheGameActsFromItsKeys) {
    key(Key::Q, true);     // "Roll": its only button is in a template
    key(Key::Num1, true);  // "Punch": no button at all
    world.frame();
    EXPECT_EQ(seen("Roll"), "PH");
    EXPECT_EQ(seen("Punch"), "PH");
}

TEST_F(Gate, BehindAPausingPanelOnlyThePanelsOwnControlsAct) {
    pause->setActive(true);
    key(Key::Space, true);
    key(Key::Num1, true);
    key(Key::Escape, true);
    world.input().namedAxis("Horizontal", 1.f);
    world.frame();
    EXPECT_EQ(seen("Jump"), "");
    EXPECT_EQ(seen("Punch"), "");
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.f);
    EXPECT_EQ(seen("Cancel"), "PH");  // the panel's own button
    key(Key::Space, false);
    key(Key::Num1, false);
    pause->setActive(false);
    world.frame();
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.f);
    key(Key::Space, true);
    world.frame();
    EXPECT_EQ(seen("Jump"), "PH");
}
