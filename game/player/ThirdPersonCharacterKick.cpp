// The hero's two button moves: the super kick, which opens the sphere hit volume at his foot
// for a second, and the heavy punch, a limited-use punch with a camera punch-in.
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/player/AttackTrailController.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/weapons.h"

using namespace bm;

namespace {

constexpr float kKickSeconds = 1.f;
constexpr float kPunchFov = 60.f;
constexpr float kPlayFov = 45.f;
constexpr float kPunchSeconds = 0.8f;  // the "Punch" clip

void setKickVolume(const Ref<GameObject>& volume, bool open) {
    if (!volume) return;
    if (auto* sphere = volume->getComponent<SphereCollider>()) sphere->setEnabled(open);
}

}  // namespace

void ThirdPersonCharacter::kicking() {
    if (auto* trail = getComponent<AttackTrailController>()) trail->SetTrailParent(2);
    if (m_Animator) m_Animator->play("kicking");
    setKickVolume(superkick, true);
    invoke(&ThirdPersonCharacter::kickoff, kKickSeconds);
}

void ThirdPersonCharacter::kickoff() {
    setKickVolume(superkick, false);
}

void ThirdPersonCharacter::Punching() {
    if (WeaponController* w = WeaponController::ins.get()) {
        if (w->heavypunch_use > 1) {
            --w->heavypunch_use;
        } else {
            w->heavypunch_use = 0;
            if (w->heavypunch_adbtn) w->heavypunch_adbtn->setActive(true);
        }
    }
    if (m_Animator) m_Animator->play("Punch");
    if (pivottt)
        if (auto* camera = pivottt->getComponentInChildren<Camera>()) camera->fieldOfView = kPunchFov;
    if (auto* buttons = findObjectOfType<weapons>()) {
        // The buttons as they were before the first punch of a run of them, shown again when
        // the punch is over.
        if (!isInvoking(&ThirdPersonCharacter::punchend)) {
            punchButtons_.clear();
            for (const Ref<GameObject>& b : buttons->firebuttons)
                punchButtons_.push_back(b && b->activeSelf());
        }
        buttons->setButtonsActive(0, buttons->buttonCount() - 1, false);
        buttons->setButtonActive(FireButton::Combo, true);
        // Its own button stays: its key follows it, and a held punch repeats.
        buttons->setButtonActive(FireButton::Punch, true);
    }
    cancelInvoke(&ThirdPersonCharacter::punchend);
    invoke(&ThirdPersonCharacter::punchend, kPunchSeconds);
}

void ThirdPersonCharacter::punchend() {
    if (pivottt)
        if (auto* camera = pivottt->getComponentInChildren<Camera>();
            camera && camera->fieldOfView == kPunchFov)
            camera->fieldOfView = kPlayFov;
    auto* buttons = findObjectOfType<weapons>();
    if (!buttons) return;
    for (size_t i = 0; i < punchButtons_.size() && i < buttons->firebuttons.size(); ++i)
        buttons->setButtonActive(static_cast<int>(i), punchButtons_[i]);
    punchButtons_.clear();
}
