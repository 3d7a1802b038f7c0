/*
 * Checks how keys, pads, the mouse, script calls and virtual controls merge into the named axes
 * and buttons that a game reads. Events are queued on the engine's RawInput, engine.frame() lets
 * TouchInputSystem turn them into named state, and the static Input functions then answer for that
 * frame. The order event, frame, read therefore matters: a press or release edge lasts a single
 * frame and is lost to a test that steps twice before reading. Input and Settings are reached
 * without an engine reference, so they are state shared between tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/EngineSetup.h"
#include "engine/core/Settings.h"
#include "kits/touch/DefaultBindings.h"
#include "kits/touch/Input.h"
#include "kits/touch/TouchInputSystem.h"
#include "kits/touch/VirtualControls.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;
using namespace bm::touch;

namespace {

constexpr double kDt = 1.0 / 60.0;

// The engine is declared before raw because members are initialised in that order and raw binds to
// the engine's input.
struct TouchInputTest : testing::Test {
    Engine engine;
    RawInput& raw = engine.input();
    TouchInputTest() { engine.addSystem<TouchInputSystem>(engine, defaultBindings()); }
    void frame() { engine.frame(kDt); }
    // "P", "H", "R" as the game sees the button this frame.
    static std::string seen(std::string_view name) {
        // "PH" is the first frame of a press, "H" a later held frame, "R" the release frame and an
        // empty string a button at rest.
        return std::string(Input::getButtonDown(name) ? "P" : "") + (Input::getButton(name) ? "H" : "") +
               (Input::getButtonUp(name) ? "R" : "");
    }
};

}  // namespace

TEST_F(TouchInputTest, KeysPadAndScriptFeedTheSameAxisAndTheStrongestWins) {
    struct Case {
        const char* name;
        std::function<void(RawInput&)> input;
        float value;
        const char* axis = "Horizontal";
    };
    // The stick figures fit a dead zone of 0.2 with the remaining travel stretched to the full
    // range: 0.15 gives 0, and 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    const std::vector<Case> cases = {
        {"key D", [](RawInput& r) { r.keyEvent(Key::D, true); }, 1.f},
        {"keys A and D cancel", [](RawInput& r) { r.keyEvent(Key::A, true), r.keyEvent(Key::D, true); }, 0.f},
        {"stick inside the dead zone", [](RawInput& r) { r.padAxisEvent(0, PadAxis::LeftX, 0.15f); }, 0.f},
        {"stick half left, past the dead zone", [](RawInput& r) { r.padAxisEvent(0, PadAxis::LeftX, -0.6f); },
         -0.5f},
        {"the second pad", [](RawInput& r) { r.padAxisEvent(1, PadAxis::LeftX, 1.f); }, 1.f},
        {"script beats a weaker stick",
         [](RawInput& r) {
             // Strength is compared by size without the sign: 0.9 from the script beats the
             // stick's 0.5, and the winner keeps its minus.
             r.namedAxis("Horizontal", -0.9f);
             r.padAxisEvent(0, PadAxis::LeftX, 0.6f);
         },
         -0.9f},
        {"key beats the script",
         [](RawInput& r) {
             r.namedAxis("Horizontal", -0.9f);
             r.keyEvent(Key::D, true);
         },
         1.f},
        {"stick up walks forward", [](RawInput& r) { r.padAxisEvent(0, PadAxis::LeftY, 1.f); }, 1.f,
         "Vertical"},
        {"right stick up looks up", [](RawInput& r) { r.padAxisEvent(0, PadAxis::RightY, 1.f); }, 1.f,
         "Mouse Y"},
        {"key S walks back and crawls back", [](RawInput& r) { r.keyEvent(Key::S, true); }, -1.f,
         "VCrawlJoystick"},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so that a key held in one does not leak into the next. Input
        // answers for this engine although the fixture's own is still alive.
        Engine fresh;
        fresh.addSystem<TouchInputSystem>(fresh, defaultBindings());
        c.input(fresh.input());
        fresh.frame(kDt);
        EXPECT_FLOAT_EQ(Input::getAxis(c.axis), c.value) << c.name;
    }
}

TEST_F(TouchInputTest, AButtonHeldByKeyPadAndScriptTogetherIsPressedAndReleasedOnce) {
    raw.keyEvent(Key::Space, true);
    frame();
    EXPECT_EQ(seen("Jump"), "PH");
    // Two more sources join a button that is already down, which must not produce a second press
    // edge.
    raw.padButtonEvent(0, PadButton::A, true);
    raw.namedButtonEvent("Jump", true);
    frame();
    EXPECT_EQ(seen("Jump"), "H");
    // Two of the three sources let go; the release edge has to wait for the last one.
    raw.keyEvent(Key::Space, false);
    raw.padButtonEvent(0, PadButton::A, false);
    frame();
    EXPECT_EQ(seen("Jump"), "H");  // the script still holds it
    raw.namedButtonEvent("Jump", false);
    frame();
    EXPECT_EQ(seen("Jump"), "R");
    frame();
    EXPECT_EQ(seen("Jump"), "");
}

TEST_F(TouchInputTest, AKeyTappedBetweenTwoFramesIsOnePressSeenInOrder) {
    // Both events arrive before one frame. The press is shown first and the release is held over
    // to the next frame, otherwise a quick tap would vanish.
    raw.keyEvent(Key::Q, true);
    raw.keyEvent(Key::Q, false);
    frame();
    EXPECT_EQ(seen("Roll"), "PH");
    frame();
    EXPECT_EQ(seen("Roll"), "R");
    frame();
    EXPECT_EQ(seen("Roll"), "");
}

TEST_F(TouchInputTest, TheScriptPressesAndMovesTheNamedControlsItNames) {
    raw.namedButtonEvent("Dock", true);
    raw.namedAxis("VCrawlJoystick", 0.5f);
    raw.namedButtonEvent("somethingNew", true);  // a name of the scene's own, not in the bindings
    frame();
    EXPECT_EQ(seen("Dock"), "PH");
    EXPECT_EQ(seen("somethingNew"), "PH");
    EXPECT_FLOAT_EQ(Input::getAxis("VCrawlJoystick"), 0.5f);
}

TEST_F(TouchInputTest, TheMouseLooksWhileTheRightButtonIsHeld) {
    // Without the right button the motion is ignored. With it, 4 pixels give 0.4, so a pixel
    // counts 0.1; y grows downwards on the screen, so -5 becomes +0.5. The later 46 pixels would
    // give 4.6 and are held at 1.
    raw.mouseMotion({100, 100}, {4, -5});
    frame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);
    EXPECT_EQ(Input::getAxis("Mouse Y"), 0.f);
    raw.mouseButtonEvent(MouseButton::Right, true);
    raw.mouseMotion({104, 95}, {4, -5});
    frame();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.4f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), 0.5f);  // moving up looks up
    raw.mouseMotion({150, 95}, {46, 0});
    frame();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 1.f);
    frame();  // no movement this frame
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);
}

TEST_F(TouchInputTest, PadTriggersAndButtonsDriveButtons) {
    // The trigger is analogue but drives a button: 0.8 counts as pressed and 0.3 as released,
    // while the pad button held beside it is unaffected.
    raw.padAxisEvent(0, PadAxis::TriggerRight, 0.8f);
    raw.padButtonEvent(0, PadButton::Y, true);
    frame();
    EXPECT_EQ(seen("gunshoot"), "PH");
    EXPECT_EQ(seen("superkick"), "PH");
    raw.padAxisEvent(0, PadAxis::TriggerRight, 0.3f);
    frame();
    EXPECT_EQ(seen("gunshoot"), "R");
    EXPECT_EQ(seen("superkick"), "H");
}

TEST_F(TouchInputTest, UnknownNamesAndNoEngineReadAsRest) {
    raw.keyEvent(Key::Space, true);
    frame();
    EXPECT_EQ(Input::getAxis("Flying"), 0.f);
    EXPECT_EQ(seen("Flying"), "");
    EXPECT_EQ(Input::getAxis(""), 0.f);
}

// A plain TEST without the fixture, so no engine is made here and the static calls must fall back
// to rest values; for the opacity that is 1, fully shown.
TEST(TouchInputWithoutEngine, EverythingReadsAsRest) {
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.f);
    EXPECT_FALSE(Input::getButton("Jump"));
    EXPECT_FALSE(Input::getKey(Key::C));
    EXPECT_EQ(Input::controlsOpacity(), 1.f);
}

TEST_F(TouchInputTest, VirtualButtonsAndAxesFeedTheirNamesWhileTheyLive) {
    {
        // The inner block ends the lives of both controls at its closing brace, while the second
        // press is still held; the frame after it must see a release.
        VirtualButton kick("superkick");
        VirtualAxis look("Mouse X");
        kick.press();
        kick.release();  // within one frame: still a press
        look.setValue(-0.25f);
        frame();
        EXPECT_EQ(seen("superkick"), "PH");
        EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), -0.25f);
        kick.press();
        frame();
        EXPECT_EQ(seen("superkick"), "R");  // the tap's end first, then the new press
        frame();
        EXPECT_EQ(seen("superkick"), "PH");
    }
    frame();  // gone: released, and the axis rests
    EXPECT_EQ(seen("superkick"), "R");
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);
}

// Held by pointer so that the engine can be destroyed first; the button must notice this and
// ignore the later press.
TEST(TouchInputLifetime, AVirtualControlOutlivingItsEngineIsHarmless) {
    auto engine = std::make_unique<Engine>();
    engine->addSystem<TouchInputSystem>(*engine, defaultBindings());
    VirtualButton button("Jump");
    EXPECT_TRUE(button.attached());
    engine.reset();
    EXPECT_FALSE(button.attached());
    button.press();
}

TEST(TouchInputSetup, TheEngineSetupInstallsItWithTheConfiguredBindingsFile) {
    test::TempFolder folder;
    test::writeFile(folder.file("bindings.json"), R"({"buttons": {"Jump": ["J"]}})");
    Settings::set("touch.bindingsFile", folder.file("bindings.json"));
    // A tap then stays down for three frames: pressed in the first, still held in the third,
    // released in the fourth.
    Settings::set("touch.tapHoldFrames", "3");
    Engine engine;
    installEngineSystems(engine);
    // Cleared once the systems are installed, so that these values do not reach other tests; the
    // system has read them by then.
    Settings::clear();
    ASSERT_NE(engine.system<TouchInputSystem>(), nullptr);
    EXPECT_EQ(engine.system<TouchInputSystem>()->tapHoldFrames(), 3);
    engine.input().keyEvent(Key::J, true);
    engine.input().keyEvent(Key::J, false);
    engine.frame(kDt);
    EXPECT_TRUE(Input::getButtonDown("Jump"));
    engine.frame(kDt);
    engine.frame(kDt);
    EXPECT_TRUE(Input::getButton("Jump"));
    engine.frame(kDt);
    EXPECT_TRUE(Input::getButtonUp("Jump"));
}
