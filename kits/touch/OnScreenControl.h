#pragma once
// The base of the kit's on-screen controls (TouchButton, TouchJoystick, TouchLookArea): a UI
// control that also feeds the game's named controls. The UI hands it the pointers that press
// it (every finger and the mouse separately) at the start of the frame; the touch input then
// merges what it reports, so a press is seen by the game in the frame it happens.
//
// It feeds only while it is shown; hiding it, or making it not interactable, lets go of its
// fingers and resets it. Its graphics
// (and its children's) follow the on-screen fade (OnScreenFade.h). The arrows and d-pad drive
// the game, not the focus: on-screen controls are left out of focus moves.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "kits/touch/VirtualSource.h"

namespace bm::touch {

class OnScreenControl : public Selectable, public VirtualSource {
public:
    void onEnable() override;
    void onDisable() override;

    void feed(const RawInput& input, ControlTable& controls) final;

protected:
    OnScreenControl();
    OnScreenControl(const OnScreenControl& other);

    // This frame's values into the named controls.
    virtual void feedControls(ControlTable& controls) = 0;
    // Lets go of every pointer and returns to rest (hidden, reset).
    virtual void release() = 0;

    UiRect screenRect() const;
    // Screen pixels per canvas unit here (to move a child in canvas units).
    float pixelsPerUnit() const;

private:
    void applyFade(float opacity);
    void applyScale(float scale);
    float appliedOpacity_ = -1.f;
    float appliedScale_ = -1.f;
    Vec3 restScale_{1.f};
};

}  // namespace bm::touch
