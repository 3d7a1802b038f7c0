#pragma once
// The raw input state of one frame: keys, mouse, touches, gamepads, and the named controls a
// script (or a test) presses directly. Backends write events as they arrive; latch() at the
// start of every frame turns them into this frame's held / pressed / released state, so a
// press and release between two frames still counts as a press.
//
// The touch-controls kit turns this into the game's named axes and buttons; the UI reads the
// pointer and routes taps by object name through the tap handlers.
#include <array>
#include <bitset>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/ControlNames.h"
#include "engine/input/InputEvent.h"

namespace bm {

enum class Key : int {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};
// "A", "Space", "LeftShift", ...; Key::Unknown for an unknown name.
Key keyFromName(const std::string& name);
const char* keyName(Key key);

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2, Count = 3 };

enum class PadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    // Not on every pad: the share or capture button, the back paddles, the touchpad's click.
    Misc1,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
PadButton padButtonFromName(const std::string& name, bool* ok = nullptr);
PadAxis padAxisFromName(const std::string& name, bool* ok = nullptr);

struct Touch {
    long long id = 0;
    Vec2 position{0.f};  // pixels, origin top-left
    Vec2 delta{0.f};     // since last frame
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
    // Made from the left mouse button (so touch controls work with a mouse): readers that
    // also handle the mouse skip these so one click is not counted twice.
    bool fromMouse = false;
};

// Edge-tracked boolean: held now, went down / up since the previous latch.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

class RawInput {
public:
    // --- written by backends as events arrive ---
    void keyEvent(Key key, bool down);
    void mouseButtonEvent(MouseButton button, bool down);
    void mouseMotion(Vec2 position, Vec2 delta);
    void mouseWheel(float delta);
    void touchEvent(long long id, Vec2 position, Touch::Phase phase, bool fromMouse = false);
    void padConnected(int pad, bool connected);
    void padButtonEvent(int pad, PadButton button, bool down);
    void padAxisEvent(int pad, PadAxis axis, float value);  // -1..1, right and up positive (triggers 0..1)
    // Named controls (script and tests): a button held down or let go; an axis value.
    void namedButtonEvent(const std::string& name, bool down);
    void namedAxis(const std::string& name, float value);
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }
    // Pixels per inch of the screen the game shows on, as the platform reports it; a value
    // that is not a plausible screen's (0 where the platform cannot tell) keeps a desktop
    // monitor's 96.
    void setScreenDpi(float dpi) { dpi_ = dpi >= 50.f && dpi <= 1000.f ? dpi : kDesktopDpi; }
    // The names the game reads (the input kit declares them; scripts are checked against them).
    ControlNames& controlNames() { return controlNames_; }
    const ControlNames& controlNames() const { return controlNames_; }

    // While a log is attached every event given to this input is also appended to it (a run
    // recording its input); null detaches it.
    void setEventLog(std::vector<InputEvent>* log) { log_ = log; }

    // Start of a frame: fold the events since the last latch into this frame's state.
    void latch();

    // --- read by the kits and the UI during the frame ---
    ButtonState key(Key k) const { return keys_[static_cast<int>(k)]; }
    ButtonState mouseButton(MouseButton b) const { return mouse_[static_cast<int>(b)]; }
    Vec2 mousePosition() const { return mousePos_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    float mouseWheelDelta() const { return wheel_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool padPresent(int pad) const;
    ButtonState padButton(int pad, PadButton b) const;
    float padAxis(int pad, PadAxis a) const;
    ButtonState namedButton(const std::string& name) const;
    float namedAxisValue(const std::string& name) const;
    const std::unordered_map<std::string, ButtonState>& namedButtons() const { return named_; }
    const std::unordered_map<std::string, float>& namedAxes() const { return namedAxes_; }
    Vec2 screenSize() const { return screen_; }
    float screenDpi() const { return dpi_; }
    static constexpr float kDesktopDpi = 96.f;
    // Frames since a key, mouse button, touch or pad event last arrived (for fading the
    // on-screen controls).
    bool anyKeyboardOrPadThisFrame() const { return keyboardOrPadActivity_; }
    bool anyTouchThisFrame() const { return touchActivity_; }

    // --- taps on UI objects by name ("tap Okbutton" in a script, tests): queued here, seen
    // by the UI in the next frame, which presses the control of that name and consumes the
    // tap. A tap nobody consumed is reported when the following frame is latched. ---
    void queueTap(const std::string& name);
    const std::vector<std::string>& taps() const { return taps_; }
    void consumeTap(const std::string& name);
    // Taps of the previous frame that no control took (cleared by the next latch).
    const std::vector<std::string>& unclaimedTaps() const { return unclaimed_; }
    // The UI refusing a tap of this frame: why no finger could press it (covered, hidden, ...).
    void refuseTap(const std::string& name, std::string why);
    // Why this frame's tap on `name` was refused; empty when it was not (yet).
    std::string tapRefusal(const std::string& name) const;

private:
    struct Edge {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
        void event(bool down) {
            if (down && !held) wentDown = true;
            if (!down && held) wentUp = true;
            held = down;
        }
        ButtonState take() {
            ButtonState s{held, wentDown, wentUp};
            wentDown = wentUp = false;
            return s;
        }
    };
    static constexpr int kMaxPads = 4;
    struct Pad {
        bool present = false;
        std::array<Edge, static_cast<int>(PadButton::Count)> live{};
        std::array<ButtonState, static_cast<int>(PadButton::Count)> frame{};
        std::array<float, static_cast<int>(PadAxis::Count)> axes{};
    };

    std::array<Edge, static_cast<int>(Key::Count)> liveKeys_{};
    std::array<ButtonState, static_cast<int>(Key::Count)> keys_{};
    std::array<Edge, static_cast<int>(MouseButton::Count)> liveMouse_{};
    std::array<ButtonState, static_cast<int>(MouseButton::Count)> mouse_{};
    Vec2 mousePos_{0.f}, mouseDelta_{0.f}, pendingMouseDelta_{0.f};
    float wheel_ = 0.f, pendingWheel_ = 0.f;
    std::vector<Touch> liveTouches_, touches_;
    std::array<Pad, kMaxPads> pads_{};
    std::unordered_map<std::string, Edge> liveNamed_;
    std::unordered_map<std::string, ButtonState> named_;
    std::unordered_map<std::string, float> namedAxes_;
    Vec2 screen_{1280.f, 720.f};
    float dpi_ = kDesktopDpi;
    ControlNames controlNames_;
    bool pendingKeyboardOrPad_ = false, keyboardOrPadActivity_ = false;
    bool pendingTouch_ = false, touchActivity_ = false;
    std::vector<std::string> pendingTaps_, taps_, unclaimed_;
    std::vector<InputEvent>* log_ = nullptr;
    std::unordered_map<std::string, std::string> tapRefusals_;
};

}  // namespace bm
