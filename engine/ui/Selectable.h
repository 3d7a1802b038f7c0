#pragma once
// The base of every control the player can press, drag or move the focus to (button, toggle,
// slider, and kit controls such as on-screen sticks). The UI system routes pointers to it and
// shows its state by tinting its target graphic.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponent.h"

namespace bm {

struct PointerEvent {
    int pointerId = 0;   // -1 the mouse, otherwise a touch
    Vec2 position{0.f};  // pixels, origin top-left
    Vec2 delta{0.f};     // since the previous event of this pointer
};

class Selectable : public Behaviour, public UiComponent {
public:
    struct Colors {
        Vec4 normal{1.f};
        Vec4 highlighted{0.96f, 0.96f, 0.96f, 1.f};
        Vec4 pressed{0.78f, 0.78f, 0.78f, 1.f};
        Vec4 selected{0.96f, 0.96f, 0.96f, 1.f};
        Vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    // False: the arrows and d-pad never move the focus to it (on-screen game controls, whose
    // keys and pad buttons drive the game instead).
    bool navigable = true;
    // The graphic that shows the state; null: the first graphic on this object.
    Ref<Graphic> targetGraphic;
    Colors colors;

    // Interactable, enabled and active: the only state in which it takes input.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }
    bool isFocused() const { return focused_; }
    Graphic* graphic() const;
    Vec4 stateColor() const;

    // The live control that owns what is drawn on `object`: on it or its nearest ancestor.
    static Selectable* owning(const GameObject& object);

    // --- called by the UI system ---
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    // A press let go over the same control.
    virtual void onPointerClick() {}
    // Enter / pad A on the focused control, a tap by name, ui::press().
    virtual void onSubmit() { onPointerClick(); }
    // Whether a tap by name presses it (buttons, toggles, pickers); sliders and on-screen
    // game controls are dragged or held instead.
    virtual bool takesTaps() const { return false; }
    // An arrow or d-pad direction while focused (x right, y down); true when the control used
    // it (a slider moves its value) so the focus stays.
    virtual bool onMove(Vec2 /*direction*/) { return false; }
    // Just before the UI is drawn: bring child graphics in line with the state (a slider's
    // fill and handle).
    virtual void updateVisuals() {}

    UiComponent* asUiComponent() override { return this; }
    Selectable* asSelectable() override { return this; }

    void onEnable() override;
    void onDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

private:
    friend class UiSystem;
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
    mutable Ref<Graphic> ownGraphic_;  // the object's graphic, found once
};

}  // namespace bm
