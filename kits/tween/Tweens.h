#pragma once
// Making tweens:
//
//   tween::moveTo(hero.transform(), spot, 0.5f);                      // default ease
//   tween::lookAt(hero.transform(), enemy.position(), 0.4f);
//   tween::moveTo(enemy, back, 0.3f).setDelay(0.1f);
//   tween::anchorTo(panelRect, shownAt, 0.2f).setUnscaledTime();
//   tween::fadeTo(effectMaterial, 0.f, life).setEase(tween::Ease::InExpo);
//   auto h = tween::scaleTo(button, Vec3(1.1f), 0.5f).setLoops(-1, tween::LoopType::Yoyo);
//   h.kill();
//
// Every tween runs on the running engine's tween system; without one (an engine made without
// the tween kit) nothing moves, the attempt is logged once and the handle is inactive.
#include <memory>

#include "engine/core/Math.h"
#include "kits/tween/Tween.h"

namespace bm {
class Transform;
class Material;
class Graphic;
class Object;
class RectTransform;
}  // namespace bm

namespace bm::tween {

// The world position to `to`.
TweenHandle moveTo(Transform& target, Vec3 to, float duration);
// The local position to `to`.
TweenHandle moveLocalTo(Transform& target, Vec3 to, float duration);

enum class AxisConstraint {
    None,  // turns freely to face the point
    Y,     // turns about the vertical only (stays upright)
};
// Turns the target to face `worldPoint` (the facing is worked out when the tween starts). A
// point on the target's own position leaves its rotation alone.
TweenHandle lookAt(Transform& target, Vec3 worldPoint, float duration,
                   AxisConstraint axis = AxisConstraint::None);

// A UI rectangle's anchored position (canvas units) to `to`: panels that slide in and out.
TweenHandle anchorTo(RectTransform& target, Vec2 to, float duration);

// The local scale to `to`.
TweenHandle scaleTo(Transform& target, Vec3 to, float duration);

// The alpha of a material's colour property to `alpha`. The tween holds the material weakly:
// once nothing else holds it, the tween ends.
TweenHandle fadeTo(const std::shared_ptr<Material>& material, float alpha, float duration,
                   const char* property = "_Color");
// The alpha of a UI graphic's colour to `alpha`.
TweenHandle fadeTo(Graphic& graphic, float alpha, float duration);

// Kills every running tween of a transform, graphic or material; returns how many.
int killTweensOf(const Object& target, bool complete = false);
int killTweensOf(const Material& target, bool complete = false);

}  // namespace bm::tween
