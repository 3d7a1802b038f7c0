/*
 * Translates SDL events, one at a time, into calls on RawInput. handle() sorts them by type: mouse
 * coordinates are scaled by the ratio setSizes() worked out, finger coordinates by the drawable
 * size it stored, so the sizes must be current before events are handled. Open controllers live in
 * pads_ under SDL's instance id, each with a small slot number, which is what RawInput is given;
 * padAdded() and padRemoved() keep that map, and the button, axis and rumble code relies on it.
 * The left mouse button also plays a finger, with mouseTouch_ remembering whether it is down.
 */
#include "engine/app/SdlInput.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace bm {

// handle() casts SDL's button number straight to PadButton, so reordering that enum would report
// the wrong buttons. Three points of the numbering are compared here.
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(PadButton::DpadRight) &&
                  SDL_CONTROLLER_BUTTON_MISC1 == static_cast<int>(PadButton::Misc1) &&
                  SDL_CONTROLLER_BUTTON_TOUCHPAD == static_cast<int>(PadButton::Touchpad),
              "pad buttons are passed on by SDL's number");

namespace {

constexpr int kPadSlots = 4;

// Sint16 reaches one further below zero than above it: -32768 / 32767 is slightly under -1, and
// the clamp brings it back to -1.
float stick(Sint16 v) {
    return std::clamp(static_cast<float>(v) / 32767.f, -1.f, 1.f);
}

}  // namespace

// pads_ owns the open controller handles, so this has to run while SDL's controller subsystem is
// still up.
SdlInput::~SdlInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

void SdlInput::setSizes(Vec2 window, Vec2 drawable) {
    drawable_ = drawable;
    // Pixels per window unit: a 1280 wide window with a 2560 wide drawable gives 2. A zero window
    // size falls back to 1 instead of dividing by zero.
    scale_ = {window.x > 0 ? drawable.x / window.x : 1.f, window.y > 0 ? drawable.y / window.y : 1.f};
}

Key SdlInput::keyFromSdl(SDL_Keycode k) {
    // The three ranges are mapped by offset, which needs Key's letters, digits and function keys
    // to stay consecutive and in order: SDLK_c is 2 past SDLK_a, so it becomes Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return Key::Unknown;
    }
}

// Gives -1 for a controller that was never opened or is already removed; callers drop the event
// then.
int SdlInput::slotOf(SDL_JoystickID id) const {
    auto it = pads_.find(id);
    return it == pads_.end() ? -1 : it->second.slot;
}

void SdlInput::rumble(float strength, float seconds) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(strength > 0.f) || !(seconds > 0.f)) return;
    // Capping at 1 keeps the product within Uint16: 0.5 gives 32767, 1 gives 65535.
    const auto level = static_cast<Uint16>(std::min(strength, 1.f) * 0xffff);
    const auto ms = static_cast<Uint32>(std::min(seconds, 5.f) * 1000.f);
    for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad.controller, level, level, ms);
}

void SdlInput::padAdded(int deviceIndex, RawInput& in) {
    // The device index is only a place in SDL's current list and can shift as controllers come and
    // go. The instance id stays the same while the controller is connected, and later events carry
    // it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.count(id)) return;  // SDL also reports controllers present at start-up
    bool used[kPadSlots] = {};
    for (auto& [other, pad] : pads_) used[pad.slot] = true;
    // Takes the lowest free slot: with 0 and 2 in use the result is 1. With all four in use, find
    // returns the end and slot becomes 4, which the next test catches.
    const int slot = static_cast<int>(std::find(used, used + kPadSlots, false) - used);
    if (slot >= kPadSlots) {
        Log::warning("a fifth game controller is ignored");
        return;
    }
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::warning(std::string("cannot open a game controller: ") + SDL_GetError());
        return;
    }
    // Stored only once the open has succeeded, so every entry holds a handle that can be closed
    // and rumbled.
    pads_[id] = {c, slot};
    in.padConnected(slot, true);
    const char* name = SDL_GameControllerName(c);
    Log::info("game controller " + std::to_string(slot) + " connected: " + (name ? name : "?"));
}

void SdlInput::padRemoved(SDL_JoystickID id, RawInput& in) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // The slot is read before the entry is erased; after the erase it is free for the next
    // controller.
    in.padConnected(it->second.slot, false);
    Log::info("game controller " + std::to_string(it->second.slot) + " disconnected");
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

bool SdlInput::handle(const SDL_Event& e, RawInput& in) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;  // a held key is held already
            const Key k = keyFromSdl(e.key.keysym.sym);
            if (k != Key::Unknown) in.keyEvent(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEMOTION: {
            // SDL's own mouse copy of a finger: the finger arrives as a touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            const Vec2 p = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // toPixels() only scales and adds no offset, so it serves for relative movement as
            // well as for positions.
            in.mouseMotion(p, toPixels(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)));
            if (mouseTouch_) in.touchEvent(kMouseTouchId, p, Touch::Phase::Moved, true);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 p = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            MouseButton b;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    b = MouseButton::Left;
                    break;
                case SDL_BUTTON_RIGHT:
                    b = MouseButton::Right;
                    break;
                case SDL_BUTTON_MIDDLE:
                    b = MouseButton::Middle;
                    break;
                default:
                    return true;
            }
            // Moves the pointer to the place of the click before the button changes, with a zero
            // delta so the click adds no movement of its own.
            in.mouseMotion(p, Vec2(0.f));
            in.mouseButtonEvent(b, down);
            // Comparing with mouseTouch_ keeps Began and Ended strictly alternating: a release
            // without a press seen here, or a second press in a row, makes no touch event.
            if (b == MouseButton::Left && down != mouseTouch_) {
                mouseTouch_ = down;
                in.touchEvent(kMouseTouchId, p, down ? Touch::Phase::Began : Touch::Phase::Ended, true);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            float y = e.wheel.preciseY;
            // With a flipped ("natural") scroll direction SDL reports the opposite sign; negating
            // it restores the usual one.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            in.mouseWheel(y);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL's own touch copy of the mouse: we make our own, marked as such.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // drawable size and not by scale_: 0.5 across a 1280 pixel drawable is 640.
            const Vec2 p(e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y);
            const Touch::Phase phase = e.type == SDL_FINGERDOWN ? Touch::Phase::Began
                                       : e.type == SDL_FINGERUP ? Touch::Phase::Ended
                                                                : Touch::Phase::Moved;
            in.touchEvent(static_cast<long long>(e.tfinger.fingerId), p, phase);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            padAdded(e.cdevice.which, in);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(e.cdevice.which, in);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int slot = slotOf(e.cbutton.which);
            // SDL's button numbers are the engine's (through the touchpad's click).
            if (slot >= 0 && e.cbutton.button < static_cast<int>(PadButton::Count))
                in.padButtonEvent(slot, static_cast<PadButton>(e.cbutton.button),
                                  e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = slotOf(e.caxis.which);
            if (slot < 0) return true;
            const Sint16 v = e.caxis.value;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    in.padAxisEvent(slot, PadAxis::LeftX, stick(v));
                    break;
                // SDL's sticks are positive downwards; the engine's y is up.
                case SDL_CONTROLLER_AXIS_LEFTY:
                    in.padAxisEvent(slot, PadAxis::LeftY, -stick(v));
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    in.padAxisEvent(slot, PadAxis::RightX, stick(v));
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    in.padAxisEvent(slot, PadAxis::RightY, -stick(v));
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // A trigger rests at 0 and has no negative side, so anything below zero is cut
                    // off.
                    in.padAxisEvent(slot, PadAxis::TriggerLeft, std::max(stick(v), 0.f));
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    in.padAxisEvent(slot, PadAxis::TriggerRight, std::max(stick(v), 0.f));
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace bm
