/*
 * Feeds hand-built SDL events through one SdlInput into one RawInput and checks what a game would
 * read back. Events only collect in RawInput; in.latch() closes a frame and turns what came since
 * the last latch into pressed, held and released flags, deltas and touch phases. The event tests
 * therefore send first, latch second and read last. The controller test lets SDL produce the
 * events itself, from a virtual joystick.
 */
#include "engine/app/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace bm;

namespace {

// GoogleTest builds a new fixture for each test, so no held key or open touch carries over from
// one test to the next.
struct SdlInputTest : testing::Test {
    SdlInput sdl;
    RawInput in;
    void SetUp() override {
        Log::setEcho(false);
        // Mouse events come in window units; the game sees drawable pixels (a 2x screen).
        sdl.setSizes({640.f, 360.f}, {1280.f, 720.f});
    }
    // The echo switch is static and outlives the fixture, so it is turned back on for whatever
    // runs next in the same process.
    void TearDown() override { Log::setEcho(true); }

    // Key events must also be reported as handled. The helpers below leave that result unchecked;
    // some of the events they send must have no effect.
    void key(SDL_Keycode k, bool down, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        EXPECT_TRUE(sdl.handle(e, in));
    }
    // The which argument is SDL's mouse id: 0 acts as an ordinary mouse, while SDL_TOUCH_MOUSEID
    // marks a click that SDL made from a finger.
    void button(Uint8 b, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = b;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        sdl.handle(e, in);
    }
    // Position and relative movement are both in window units, so both come out doubled with the
    // sizes set above (1280 / 640 = 2).
    void motion(int x, int y, int dx, int dy, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        e.motion.which = which;
        sdl.handle(e, in);
    }
    // Finger coordinates are fractions of the window, not pixels: (0.5, 0.25) on a 1280 x 720
    // drawable is pixel (640, 180).
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.handle(e, in);
    }
};

}  // namespace

TEST_F(SdlInputTest, KeycodesMapToEngineKeys) {
    // Letters, digits and function keys are checked at both ends of their range. Return and keypad
    // Enter share one engine key, and a key without a counterpart must give Unknown.
    const std::pair<SDL_Keycode, Key> table[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RCTRL, Key::RightCtrl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_UP, Key::Up},
        {SDLK_RIGHT, Key::Right},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_PRINTSCREEN, Key::Unknown},
    };
    for (auto [sdlKey, key] : table) EXPECT_EQ(SdlInput::keyFromSdl(sdlKey), key) << SDL_GetKeyName(sdlKey);
}

TEST_F(SdlInputTest, KeysPressAndReleaseAcrossFramesIgnoringRepeats) {
    key(SDLK_w, true);
    in.latch();
    EXPECT_TRUE(in.key(Key::W).pressed);
    key(SDLK_w, true, 1);  // auto-repeat of the held key
    // The repeated key-down came without a release, so the key stays held but must not count as a
    // second press.
    in.latch();
    EXPECT_TRUE(in.key(Key::W).held);
    EXPECT_FALSE(in.key(Key::W).pressed);
    key(SDLK_w, false);
    in.latch();
    EXPECT_TRUE(in.key(Key::W).released);
}

TEST_F(SdlInputTest, MouseInDrawablePixelsAndTheLeftButtonIsAlsoOneMarkedTouch) {
    motion(100, 50, 4, -2);
    button(SDL_BUTTON_LEFT, true, 100, 50);
    in.latch();
    EXPECT_EQ(in.mousePosition(), Vec2(200.f, 100.f));
    EXPECT_EQ(in.mouseDelta(), Vec2(8.f, -4.f));
    EXPECT_TRUE(in.mouseButton(MouseButton::Left).pressed);
    // The left button feeds two views at once, the mouse button and a touch with a fixed id;
    // fromMouse lets a reader tell that touch from a finger.
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].id, SdlInput::kMouseTouchId);
    EXPECT_TRUE(in.touches()[0].fromMouse);
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Began);

    motion(110, 50, 10, 0);
    in.latch();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Moved);
    // 10 window units of movement at 2 pixels each give 20.
    EXPECT_EQ(in.touches()[0].delta, Vec2(20.f, 0.f));

    button(SDL_BUTTON_LEFT, false, 110, 50);
    button(SDL_BUTTON_RIGHT, true, 110, 50);  // other buttons make no touch
    in.latch();
    ASSERT_EQ(in.touches().size(), 1u);
    // A finished touch stays listed for exactly one frame, as Ended, so that it can be seen; the
    // next latch drops it.
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Ended);
    EXPECT_TRUE(in.mouseButton(MouseButton::Right).pressed);
    in.latch();
    EXPECT_TRUE(in.touches().empty());
}

TEST_F(SdlInputTest, FingersArriveOnceInPixelsWithoutTheirMouseCopies) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    // What SDL makes of the same finger for mouse-only programs: must not click as well.
    button(SDL_BUTTON_LEFT, true, 320, 90, SDL_TOUCH_MOUSEID);
    motion(320, 90, 1, 1, SDL_TOUCH_MOUSEID);
    // And a touch SDL makes from the real mouse: we make our own.
    finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    in.latch();
    // Four events went in and one touch comes out: only the first finger counts.
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].id, 7);
    EXPECT_EQ(in.touches()[0].position, Vec2(640.f, 180.f));
    EXPECT_FALSE(in.touches()[0].fromMouse);
    EXPECT_FALSE(in.mouseButton(MouseButton::Left).held);
    // Had the copied motion of (1, 1) been taken, this would read (2, 2).
    EXPECT_EQ(in.mouseDelta(), Vec2(0.f));

    finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f);
    in.latch();
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Moved);
    finger(SDL_FINGERUP, 7, 0.6f, 0.25f);
    in.latch();
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Ended);
}

// A virtual controller (no hardware): plugging in, buttons, sticks with up positive, triggers,
// and unplugging, through the events SDL itself produces.
TEST_F(SdlInputTest, GameControllersHotPlug) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // One frame of controller input. The joystick update turns the virtual device's state into
    // events, the loop hands them to sdl until the queue is empty, and only then does the latch
    // make them readable.
    auto pump = [&] {
        SDL_Event e;
        SDL_JoystickUpdate();
        while (SDL_PollEvent(&e)) sdl.handle(e, in);
        in.latch();
    };
    // Works off whatever starting the subsystem has queued, before the virtual device is attached.
    pump();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The test needs a handle of its own to set the virtual buttons and axes.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    pump();
    ASSERT_EQ(sdl.padCount(), 1);
    EXPECT_TRUE(in.padPresent(0));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // SDL's stick axes grow downwards, so the lowest value means fully up and must arrive as +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 16384);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pump();
    EXPECT_TRUE(in.padButton(0, PadButton::A).pressed);
    EXPECT_TRUE(in.padButton(0, PadButton::DpadLeft).held);
    EXPECT_FLOAT_EQ(in.padAxis(0, PadAxis::LeftY), 1.f);
    // 16384 of 32767 is just over one half, hence the tolerance.
    EXPECT_NEAR(in.padAxis(0, PadAxis::RightX), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(in.padAxis(0, PadAxis::TriggerRight), 1.f);

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    // The pad disappears only once the removal event has been pumped through sdl.
    pump();
    EXPECT_EQ(sdl.padCount(), 0);
    EXPECT_FALSE(in.padPresent(0));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
