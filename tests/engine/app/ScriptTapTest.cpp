#include <gtest/gtest.h>

#include "engine/app/Script.h"
#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

namespace {

// A screen with one control of each kind a tap can meet: a plain button, one under a
// popup panel, one under another button, a hidden one, a locked one, and an image that is no
// control at all.
struct TapScreen {
    int open = 0, underPanel = 0, underButton = 0, hidden = 0, locked = 0;
    UiWorld world{[this](Scene& s) {
        GameObject& hud = uiCanvas(s, "Hud");
        uiButton(s, "Open", hud, {0, 0}, {100, 100}, &open);
        uiButton(s, "UnderPanel", hud, {200, 0}, {100, 100}, &underPanel);
        uiButton(s, "UnderButton", hud, {400, 0}, {100, 100}, &underButton);
        uiButton(s, "Hidden", hud, {600, 0}, {100, 100}, &hidden).gameObject().setActive(false);
        uiButton(s, "Locked", hud, {800, 0}, {100, 100}, &locked).interactable = false;
        uiImage(s, "Picture", hud, {1000, 0}, {100, 100});
        // Drawn later, so on top: a popup over UnderPanel, a button over UnderButton.
        GameObject& popups = uiCanvas(s, "Popups", 10);
        uiImage(s, "Interstitial", popups, {150, 0}, {200, 200});
        uiButton(s, "Cover", popups, {425, 25}, {50, 50});
    }};
};

}  // namespace

// A tap by name lands where a finger at the control's centre would, or not at all.
TEST(UiTaps, GoThroughTheHitTestLikeAFinger) {
    TapScreen screen;
    const std::pair<const char*, const char*> cases[] = {
        {"Open", ""},
        {"UnderPanel", "UnderPanel is covered by Interstitial"},
        {"UnderButton", "UnderButton is covered by Cover"},
        {"Hidden", "Hidden is hidden"},
        {"Locked", "Locked is not interactable"},
        {"Picture", "Picture is not a control a tap presses"},
        {"Nobody", "there is no object named Nobody in UiTest"},
    };
    for (auto [name, refusal] : cases) {
        EXPECT_EQ(ui::tapRefusal(name), refusal) << name;
        EXPECT_EQ(ui::press(name), std::string(refusal).empty()) << name;
        // Queued as a script or a test does: refused taps stay unclaimed, with the reason.
        screen.world.input().queueTap(name);
        screen.world.frame();
        EXPECT_EQ(screen.world.input().tapRefusal(name), refusal) << name;
    }
    EXPECT_EQ(screen.open, 2);
    EXPECT_EQ(screen.underPanel + screen.underButton + screen.hidden + screen.locked, 0);
}

// A script's tap that no finger could make stops the run with its line number and the reason.
TEST(Script, ATapThatNoFingerCouldMakeFailsTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"at f1 tap Open\nat f3 quit\n", ""},
        {"at f1 tap Open\nat f2 tap UnderPanel\nat f9 quit\n",
         "script line 2: tap 'UnderPanel': UnderPanel is covered by Interstitial"},
        {"at f2 tap Hidden\n", "script line 1: tap 'Hidden': Hidden is hidden"},
        {"\n\nat f1 tap Nobody\n", "script line 3: tap 'Nobody': there is no object named Nobody in UiTest"},
        {"at f1 snapshot Open Hidden Nobody\n",
         "script line 1: snapshot: there is no object named 'Nobody' in UiTest"},
    };
    for (auto [text, failure] : cases) {
        TapScreen screen;
        const ScriptParse parsed = parseScript(text);
        ASSERT_EQ(parsed.error, "") << text;
        auto& player = screen.world.engine.addSystem<ScriptPlayer>(parsed.actions);
        for (int i = 0; i < 20 && !screen.world.engine.quitRequested(); ++i) screen.world.frame();
        EXPECT_EQ(player.failure(), failure) << text;
        EXPECT_TRUE(screen.world.engine.quitRequested()) << text;
        EXPECT_EQ(screen.underPanel + screen.hidden, 0) << text;
    }
}
