#pragma once
// The touch-controls kit's engine system: at the start of every frame, after the raw input is
// latched, it merges every source into the game's named axes and buttons (ControlTable.h):
//   - the bindings (keys, mouse, gamepads; DefaultBindings.h, the player's bindings.json),
//   - the script's and tests' named controls (RawInput::namedButtons/namedAxes),
//   - the attached virtual sources (on-screen controls, VirtualControls.h).
// The game reads the result through bm::touch::Input.
//
// Then the on-screen buttons gate what was merged: a named button that has on-screen buttons
// (TouchButton.h) of which none can be reached by a finger (all hidden, inactive, switched off
// or covered) reads as not pressed, whatever key, pad button or script holds it. While a panel
// holds the game paused (engine/core/PauseHold.h) only the controls on that panel act: every
// other name reads as not pressed and every axis as 0.
//
// Settings: "touch.tapHoldFrames" (frames a press shows as held at least, default 1),
// "touch.fadeSeconds" (on-screen controls fading out, default 0.5), "touch.bindingsFile" (the
// bindings file; default <user data folder>/bindings.json in a window, none headless, so a
// player's own file never changes what a test or a headless run sees).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "kits/touch/Bindings.h"
#include "kits/touch/ControlTable.h"
#include "kits/touch/OnScreenFade.h"

namespace bm::touch {

// Makes installEngineSystems() add the touch input to every engine made afterwards (the game
// calls it once before it creates its engine).
void useTouchInput();

class VirtualSource;
class TouchButton;

class TouchInputSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Controls;
    TouchInputSystem(Engine& engine, const Bindings& bindings);
    ~TouchInputSystem() override;

    // The running engine's touch input, or null.
    static TouchInputSystem* current();

    void beginFrame() override;

    void setBindings(const Bindings& bindings);
    ControlTable& controls() { return controls_; }
    const ControlTable& controls() const { return controls_; }
    const OnScreenFade& fade() const { return fade_; }
    int tapHoldFrames() const { return tapHoldFrames_; }

private:
    friend class VirtualSource;
    friend class TouchButton;
    void attach(VirtualSource& source);
    void detach(VirtualSource& source);
    void addButton(TouchButton& button);
    void removeButton(TouchButton& button);
    // Mutes what the on-screen buttons and a held pause switch off (above).
    void gateByOnScreenButtons();

    Engine& engine_;
    ControlTable controls_;
    std::vector<std::pair<int, ButtonSource>> buttonSources_;
    std::vector<std::pair<int, AxisSource>> axisSources_;
    std::vector<VirtualSource*> virtualSources_;
    std::vector<TouchButton*> buttons_;
    std::vector<char> hasButton_, reachable_;  // per control id, rebuilt every frame
    OnScreenFade fade_;
    int tapHoldFrames_ = 1;
};

}  // namespace bm::touch
