/*
 * Builds the tweens that move, scale, turn and fade engine objects and hands them to the running
 * engine's tween system. Each maker fills a Tween with three closures: alive tells whether the
 * target still exists, begin records the starting value, and apply writes the value for an eased
 * fraction e. Start values live in shared storage, because begin writes what apply reads later.
 * Every maker ends in the local add(), which checks for a system and cleans the duration.
 */
#include "kits/tween/Tweens.h"

#include <cmath>

#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/TweenSystem.h"

namespace bm::tween {
namespace {

// Limits the missing-system warning to one; the lambda registered below clears the flag, so a
// later engine can warn again.
bool noSystemLogged = false;
const bool noSystemLoggedReset = resetAtEngineStart([] { noSystemLogged = false; });

// Negative, zero, NaN and infinite durations all become 0, while 0.5 passes unchanged.
float sane(float seconds) {
    return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

// Without a system the tween is dropped here, closures and all, and the caller gets a default
// handle.
TweenHandle add(std::shared_ptr<Tween> t, float duration) {
    TweenSystem* system = TweenSystem::current();
    if (!system) {
        if (!noSystemLogged)
            Log::warning("tween: no tween system in this engine; \"" + t->what + "\" does not run");
        noSystemLogged = true;
        return {};
    }
    t->duration = sane(duration);
    return system->add(std::move(t));
}

// A tween of one value of a transform (or a UI rectangle), from where it is when the tween
// starts to `to`.
template <class Target, class Value, class Get, class Set>
TweenHandle transformTween(Target& target, const char* what, Value to, float duration, Get get, Set set) {
    auto t = std::make_shared<Tween>();
    // The closures keep a Ref instead of the bare reference, so alive can notice that the target
    // has gone. begin and apply dereference it unchecked, so alive must hold before either runs.
    Ref<Target> ref = &target;
    auto from = std::make_shared<Value>(get(target));
    // The cast to Object gives the same address that killTweensOf(const Object&) passes on; a
    // plain Transform pointer could differ from it.
    t->target = static_cast<const Object*>(&target);
    t->what = what;
    t->alive = [ref] { return static_cast<bool>(ref); };
    // Reads the start value again, since the target may have moved between the making of the tween
    // and its start, for example during a delay.
    t->begin = [ref, from, get] { *from = get(*ref); };
    // From 2 to 10, an e of 0.25 gives 4; an e above 1 goes past the goal, so 1.1 gives 10.8.
    t->apply = [ref, from, to, set](float e) { set(*ref, *from + (to - *from) * e); };
    return add(std::move(t), duration);
}

}  // namespace

TweenHandle moveTo(Transform& target, Vec3 to, float duration) {
    return transformTween(
        target, "move", to, duration, [](Transform& tr) { return tr.position(); },
        [](Transform& tr, Vec3 v) { tr.setPosition(v); });
}

TweenHandle moveLocalTo(Transform& target, Vec3 to, float duration) {
    return transformTween(
        target, "moveLocal", to, duration, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, Vec3 v) { tr.setLocalPosition(v); });
}

TweenHandle scaleTo(Transform& target, Vec3 to, float duration) {
    return transformTween(
        target, "scale", to, duration, [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, Vec3 v) { tr.setLocalScale(v); });
}

TweenHandle anchorTo(RectTransform& target, Vec2 to, float duration) {
    return transformTween(
        target, "anchor", to, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; });
}

TweenHandle lookAt(Transform& target, Vec3 worldPoint, float duration, AxisConstraint axis) {
    auto t = std::make_shared<Tween>();
    Ref<Transform> ref = &target;
    struct Turn {
        Quat from{1.f, 0.f, 0.f, 0.f};
        Quat to{1.f, 0.f, 0.f, 0.f};
    };
    auto turn = std::make_shared<Turn>();
    t->target = static_cast<const Object*>(&target);
    t->what = "lookAt";
    t->alive = [ref] { return static_cast<bool>(ref); };
    t->begin = [ref, turn, worldPoint, axis] {
        // Both ends begin as the current rotation, so when no direction can be found below, the
        // slerp holds the target still.
        turn->from = turn->to = ref->rotation();
        Vec3 d = worldPoint - ref->position();
        // Flattening keeps the facing level. A point straight overhead then leaves no direction at
        // all and falls under the length check.
        if (axis == AxisConstraint::Y) d.y = 0.f;
        // Standing on the point there is no way to face: keep the rotation.
        if (glm::dot(d, d) > 1e-10f) turn->to = Quaternion::lookRotation(glm::normalize(d));
    };
    t->apply = [ref, turn](float e) { ref->setRotation(Quaternion::slerp(turn->from, turn->to, e)); };
    return add(std::move(t), duration);
}

TweenHandle fadeTo(const std::shared_ptr<Material>& material, float alpha, float duration,
                   const char* property) {
    auto t = std::make_shared<Tween>();
    std::weak_ptr<Material> weak = material;
    // A null material gives a weak pointer that is expired from the outset, so alive is false and
    // the 0 is never used.
    auto from = std::make_shared<float>(material ? material->getColor(property).w : 0.f);
    // A copy, because the closures outlive this call and the caller's characters may not.
    const std::string name = property;
    t->target = material.get();
    t->what = "fade";
    t->alive = [weak] { return !weak.expired(); };
    t->begin = [weak, from, name] {
        if (auto m = weak.lock()) *from = m->getColor(name).w;
    };
    t->apply = [weak, from, alpha, name](float e) {
        if (auto m = weak.lock()) {
            // Reads the colour afresh at each step and replaces only w, so changes made to red,
            // green or blue during the fade survive.
            Vec4 c = m->getColor(name);
            c.w = *from + (alpha - *from) * e;
            m->setColor(name, c);
        }
    };
    return add(std::move(t), duration);
}

TweenHandle fadeTo(Graphic& graphic, float alpha, float duration) {
    auto t = std::make_shared<Tween>();
    Ref<Graphic> ref = &graphic;
    auto from = std::make_shared<float>(graphic.color.w);
    t->target = static_cast<const Object*>(&graphic);
    t->what = "fade";
    t->alive = [ref] { return static_cast<bool>(ref); };
    t->begin = [ref, from] { *from = ref->color.w; };
    t->apply = [ref, from, alpha](float e) { ref->color.w = *from + (alpha - *from) * e; };
    return add(std::move(t), duration);
}

int killTweensOf(const Object& target, bool complete) {
    TweenSystem* system = TweenSystem::current();
    return system ? system->killTweensOf(&target, complete) : 0;
}

// Materials are keyed by the plain address that fadeTo() stored from material.get(), so no cast to
// Object is involved.
int killTweensOf(const Material& target, bool complete) {
    TweenSystem* system = TweenSystem::current();
    return system ? system->killTweensOf(&target, complete) : 0;
}

}  // namespace bm::tween
