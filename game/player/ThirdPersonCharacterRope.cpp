// The rope swing: an animation-driven swing, not a joint. The rope is a two-point line from
// the hero's hand to an anchor that drifts above him while he is in the air; the arc itself
// is the root motion of the animator's "Swing" state, and the rope shows only while that
// state plays (or during a zip).
#include "engine/core/Clock.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/weapons/weapons.h"
#include "kits/touch/Input.h"

using namespace bm;

namespace {

constexpr float kSwingRoll = 20.f;        // degrees, leaning towards the anchor's side
constexpr float kAnchorSideOffset = 1.f;  // m of the anchor's local x that counts as a side

}  // namespace

void ThirdPersonCharacter::update() {
    if (Rope && RefRopeOrigin) Rope->setPosition(1, RefRopeOrigin->position());
    if (dead) return;
    if (touch::Input::getButton("superkick")) kicking();
    if (touch::Input::getButton("Punch")) Punching();
}

void ThirdPersonCharacter::UpdateRopeSwing() {
    Animator& a = *m_Animator;
    if (m_IsGrounded || a.isName("DockFly") || docking) {
        const Vec3 e = transform().eulerAngles();
        transform().setEulerAngles({e.x, e.y, 0.f});
    } else {
        if (Rope && RefRopeEnd) Rope->setPosition(0, RefRopeEnd->position());
        SetRopeAnchorAnimated(true);
    }

    if (!m_IsGrounded && Swing && !a.isName("Swing")) {
        a.setTrigger("swingTrigger");
        if (RefRopeEnd) {
            const float side = RefRopeEnd->localPosition().x;
            const Vec3 e = transform().eulerAngles();
            if (side > kAnchorSideOffset)
                transform().setEulerAngles({e.x, e.y, -kSwingRoll});
            else if (side < -kAnchorSideOffset)
                transform().setEulerAngles({e.x, e.y, kSwingRoll});
        }
        if (Rope) Rope->gameObject().setActive(true);
        if (m_AudioSource && SwingSound) m_AudioSource->playOneShot(SwingSound, 1.f);
        Swing = false;
        // The swing carries him by its root motion from here, as if on the ground.
        m_IsGrounded = true;
        if (auto* buttons = getComponent<weapons>()) buttons->setButtonsActive(0, totalbtn - 1, false);
    }

    // The anchor holds still while the rope is out.
    if ((Rope && Rope->gameObject().activeSelf()) || m_IsGrounded) SetRopeAnchorAnimated(false);
}

void ThirdPersonCharacter::SetRopeAnchorAnimated(bool animated) {
    if (!RefRopeEnd) return;
    if (auto* anchor = RefRopeEnd->gameObject().getComponent<Animator>()) anchor->setEnabled(animated);
}
