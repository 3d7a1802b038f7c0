#pragma once
// Turns SDL events into the raw input: keys, mouse, touch fingers (in drawable pixels), a
// touch made from the left mouse button, and game controllers with hot-plug. The window
// platform feeds it every event; tests feed it events they make.
#include <map>

#include <SDL.h>

#include "engine/input/RawInput.h"

namespace bm {

class SdlInput {
public:
    // The touch id of the left mouse button's touch.
    static constexpr long long kMouseTouchId = -1;

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Sizes of the window (mouse event units) and of its drawable (pixels the game sees).
    void setSizes(Vec2 window, Vec2 drawable);
    // True when the event was input and went into `in`.
    bool handle(const SDL_Event& event, RawInput& in);

    static Key keyFromSdl(SDL_Keycode key);
    int padCount() const { return static_cast<int>(pads_.size()); }
    // Every open gamepad rumbles at `strength` 0..1 for `seconds` (pads without motors ignore it).
    void rumble(float strength, float seconds);

private:
    Vec2 toPixels(float x, float y) const { return {x * scale_.x, y * scale_.y}; }
    void padAdded(int deviceIndex, RawInput& in);
    void padRemoved(SDL_JoystickID id, RawInput& in);
    int slotOf(SDL_JoystickID id) const;

    struct Pad {
        SDL_GameController* controller;
        int slot;
    };
    std::map<SDL_JoystickID, Pad> pads_;
    Vec2 scale_{1.f};
    Vec2 drawable_{1280.f, 720.f};
    bool mouseTouch_ = false;
};

}  // namespace bm
