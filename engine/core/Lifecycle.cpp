/*
 * Runs the awake, enable, disable and destroy callbacks of behaviours as objects change state.
 * refresh() compares an object's stored active flag with what it should be, calls activate() or
 * deactivate() on its behaviours, then recurses into the children, whose answer depends on the
 * flag just written. Callbacks may change the tree or the component list, so loops walk snapshots
 * of Ref and check flags again after each call. Both destroy paths run callbacks first, then drop
 * scheduled calls and sequences, and free memory last.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace bm {
namespace {

// Reads only the direct parent's stored flag, not the whole chain, so a parent must be refreshed
// before its children.
bool shouldBeActive(const GameObject& o) {
    if (o.isTemplate() || o.isDestroying() || !o.activeSelf()) return false;
    const Scene* s = o.scene();
    if (!s || !s->live()) return false;
    const Transform* p = o.transform().parent();
    return !p || p->gameObject().activeInHierarchy();
}

// Snapshot of the behaviours of an object: callbacks may add or remove components.
std::vector<Ref<Behaviour>> behavioursOf(GameObject& o) {
    std::vector<Ref<Behaviour>> out;
    for (auto& c : o.components())
        if (Behaviour* b = c->asBehaviour()) out.emplace_back(b);
    return out;
}

}  // namespace

void Lifecycle::updateRunnable(Behaviour& b) {
    b.runnable_ = b.awoken_ && b.enabled_ && !b.destroyed_ && b.owner_ && b.owner_->activeInHierarchy();
    Engine::current().syncSlot(b);
}

void Lifecycle::activate(Behaviour& b) {
    Engine& engine = Engine::current();
    if (!b.awoken_) {
        // Set before awake() runs, so a nested activation from inside the callback cannot run it
        // twice.
        b.awoken_ = true;
        engine.registerBehaviour(b);
        Engine::guarded(b, "awake", [&] { b.awake(); });
        // awake() may have deactivated the object or disabled the behaviour.
        if (!b.owner_->activeInHierarchy() || b.destroyed_) return;
    }
    // A disabled behaviour on an active object still gets awake(), but neither onEnable() nor a
    // queued start.
    if (!b.enabled_) {
        updateRunnable(b);
        return;
    }
    // runnable_ is already true during onEnable(), so if that callback deactivates the object,
    // deactivate() sees a running behaviour and pairs it with onDisable(). The second update picks
    // up what the callback changed.
    updateRunnable(b);
    Engine::guarded(b, "onEnable", [&] { b.onEnable(); });
    updateRunnable(b);
    if (!b.started_) engine.queueStart(b);
}

void Lifecycle::deactivate(Behaviour& b, bool objectWentInactive) {
    Engine& engine = Engine::current();
    if (objectWentInactive) engine.sequences().stopOwner(b);
    // Remembered before the flag is cleared: onDisable() runs only for a behaviour that was
    // running, and a nested deactivate() finds false and does not repeat it.
    const bool wasRunning = b.runnable_;
    b.runnable_ = false;
    engine.syncSlot(b);
    if (wasRunning) Engine::guarded(b, "onDisable", [&] { b.onDisable(); });
}

void Lifecycle::refresh(GameObject& o) {
    const bool now = shouldBeActive(o);
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    for (Ref<Behaviour>& ref : behavioursOf(o)) {
        Behaviour* b = ref.get();
        if (!b || b->destroyed_) continue;
        // The nested refresh has already handled the behaviours for the newer state; going on
        // would send them outdated callbacks.
        if (o.activeInHierarchy_ != now) break;  // a callback flipped the object again
        if (now)
            activate(*b);
        else
            deactivate(*b, true);
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* c : o.transform().children()) children.emplace_back(&c->gameObject());
    for (Ref<GameObject>& c : children)
        if (GameObject* child = c.get()) refresh(*child);
}

void Lifecycle::notifyParentChanged(GameObject& o) {
    for (Ref<Behaviour>& ref : behavioursOf(o))
        if (Behaviour* b = ref.get(); b && b->awoken_ && !b->destroyed_)
            Engine::guarded(*b, "onTransformParentChanged", [&] { b->onTransformParentChanged(); });
    std::vector<Ref<GameObject>> children;
    for (Transform* c : o.transform().children()) children.emplace_back(&c->gameObject());
    for (Ref<GameObject>& c : children)
        if (GameObject* child = c.get()) notifyParentChanged(*child);
}

void Lifecycle::destroyComponent(Component& c) {
    Engine& engine = Engine::current();
    if (Behaviour* b = c.asBehaviour()) {
        if (b->destroyed_) return;
        deactivate(*b, true);
        // Marked before onDestroy(), so destroying the component again from that callback returns
        // at once.
        b->destroyed_ = true;
        if (b->awoken_) Engine::guarded(*b, "onDestroy", [&] { b->onDestroy(); });
        // Cleanup follows onDestroy() because the callback itself may schedule calls or start
        // sequences.
        engine.scheduler().removeOwner(*b);
        engine.sequences().stopOwner(*b);
        engine.unregisterBehaviour(*b);
    }
    GameObject& o = c.gameObject();
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    // Erasing the unique_ptr frees the component, so c must not be touched after this.
    if (it != o.components_.end()) o.components_.erase(it);
}

void Lifecycle::destroyObject(GameObject& o) {
    // Children first, so a parent's onDestroy still sees a consistent tree above it.
    o.destroying_ = true;
    // With destroying_ set, shouldBeActive() is false, so this runs onDisable() through the active
    // subtree before any onDestroy() below.
    refresh(o);
    std::vector<Ref<GameObject>> children;
    for (Transform* c : o.transform().children()) children.emplace_back(&c->gameObject());
    for (Ref<GameObject>& c : children)
        if (GameObject* child = c.get()) destroyObject(*child);

    for (Ref<Behaviour>& ref : behavioursOf(o)) {
        Behaviour* b = ref.get();
        if (!b || b->destroyed_) continue;
        b->destroyed_ = true;
        if (b->awoken_) Engine::guarded(*b, "onDestroy", [&] { b->onDestroy(); });
        Engine::current().scheduler().removeOwner(*b);
        Engine::current().sequences().stopOwner(*b);
        Engine::current().unregisterBehaviour(*b);
    }
    o.transform().setParent(nullptr, false);
    o.scene_->release(o);  // frees the object
}

}  // namespace bm
