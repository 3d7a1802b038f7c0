#include "game/weapons/AimReticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/weapons/WeaponController.h"

using namespace bm;

void AimReticle::lateUpdate() {
    auto* rect = getComponent<RectTransform>();
    if (!rect) return;
    // The middle of the screen unless the aim is elsewhere and on the screen (anchors are
    // y-up, the viewport y-down). On foot the view's own ray is the aim: the middle exactly,
    // whatever the camera does later this frame.
    Vec2 anchor{0.5f, 0.5f};
    const WeaponController* weapons = WeaponController::ins.get();
    const Camera* view = Camera::main();
    if (weapons && view && weapons->aimsOffCentre()) {
        const Vec3 p = view->worldToViewportPoint(weapons->aimPoint());
        if (p.z > 0.f && p.x >= 0.f && p.x <= 1.f && p.y >= 0.f && p.y <= 1.f) anchor = {p.x, 1.f - p.y};
    }
    rect->anchorMin = rect->anchorMax = anchor;
}
