/*
 * Implements the parts of an object that reach other code: activation, messages, lookup by name or
 * tag, and destruction. Changes to the active flag or the parent end in Lifecycle::refresh, while
 * a newly attached behaviour goes through Lifecycle::activate if its object is already active.
 * Lookups walk the list built by detail::allObjects, the active scene before the persistent one,
 * so a match in the active scene wins. The destroy functions remove nothing themselves; they queue
 * the request in the running engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace bm {

GameObject::GameObject(std::string name, Scene& scene, bool isTemplate)
    : Object(std::move(name)), scene_(&scene), template_(isTemplate) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    // The Transform takes slot 0. The destructor stops popping at size 1 and
    // Instantiator::copyTree starts at index 1, so both depend on this position.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go before the transform, which they may still read in their destructors.
    while (components_.size() > 1) components_.pop_back();
}

GameObject& GameObject::create(std::string name) {
    Scene& scene = Engine::current().scenes().targetScene();
    return scene.createGameObject(std::move(name));
}

void GameObject::setLayer(int layer) {
    // A refused value leaves the old layer in place: 31 is accepted, 32 only logs a warning.
    if (layer < 0 || layer > 31) {
        Log::warning("layer " + std::to_string(layer) + " of " + name() + " is out of range 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::refresh(*this);
}

void GameObject::onParentChanged() {
    // Refreshed first, so the parent-change callbacks see the active state that follows from the
    // new parent.
    Lifecycle::refresh(*this);
    Lifecycle::notifyParentChanged(*this);
}

Component& GameObject::attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    component->owner_ = this;
    component->cloner_ = cloner;
    // Taken before the move; the component itself stays put on the heap, so the reference outlives
    // any regrowth of components_.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_)
        if (Behaviour* b = c.asBehaviour()) Lifecycle::activate(*b);
    return c;
}

int GameObject::sendMessage(std::string_view message, const std::any& payload) {
    int called = 0;
    // Receivers are gathered before any handler runs, because a handler may add or destroy
    // components and so change components_. A behaviour enters once even with several matching
    // handlers, since the second loop visits all of them.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : components_)
        if (Behaviour* b = c->asBehaviour())
            for (auto& h : b->handlers_)
                if (h.name == message) {
                    receivers.emplace_back(b);
                    break;
                }
    for (Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Indexed, with the size read again each round, because a handler may register another
        // one. The callable is copied out for the same reason: regrowth of handlers_ would
        // otherwise move it while it runs.
        for (size_t i = 0; i < b->handlers_.size(); ++i) {
            if (b->handlers_[i].name != message) continue;
            auto call = b->handlers_[i].call;
            // Starts true so that a handler that throws still counts as called and is not also
            // reported as a wrong payload.
            bool accepted = true;
            Engine::guarded(*b, "sendMessage", [&] { accepted = call(*b, payload); });
            if (accepted)
                ++called;
            else
                Log::warning("message " + std::string(message) + " to " + name() +
                             " carried the wrong payload");
        }
    }
    return called;
}

int GameObject::broadcastMessage(std::string_view message, const std::any& payload) {
    int called = sendMessage(message, payload);
    // Held as Refs because a handler in one child may destroy or move a sibling before its turn.
    std::vector<Ref<GameObject>> children;
    for (Transform* c : transform_->children()) children.emplace_back(&c->gameObject());
    for (Ref<GameObject>& c : children)
        if (GameObject* child = c.get()) called += child->broadcastMessage(message, payload);
    return called;
}

GameObject* GameObject::find(std::string_view name) {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (GameObject* o : detail::allObjects(false)) {
        if (o->name() != head) continue;
        if (slash == std::string_view::npos) return o;
        if (o->transform().parent()) continue;  // a path starts at a root
        // For "A/B/C" the head is "A" and the rest "B/C" is looked up below that root. If the
        // target is missing or inactive, the loop tries the next root named "A".
        if (Transform* t = o->transform().find(name.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    for (GameObject* o : detail::allObjects(false))
        if (o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : detail::allObjects(false))
        if (o->tag_ == tag) out.push_back(o);
    return out;
}

namespace detail {

std::vector<GameObject*> allObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    Engine* engine = Engine::tryCurrent();
    if (!engine) return out;
    auto add = [&](const Scene& s) {
        for (auto& o : s.objects())
            if (o && !o->isTemplate() && !o->isDestroying() && (includeInactive || o->activeInHierarchy()))
                out.push_back(o.get());
    };
    add(engine->scenes().activeScene());
    add(engine->scenes().persistentScene());
    return out;
}

size_t componentIndex(const GameObject& object, const Component& component) {
    const auto& cs = object.components();
    for (size_t i = 0; i < cs.size(); ++i)
        if (cs[i].get() == &component) return i;
    return 0;
}

}  // namespace detail

void destroy(GameObject& object, float delaySeconds) {
    Engine::current().queueDestroy(&object, nullptr, delaySeconds);
}

void destroy(Component& component, float delaySeconds) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::warning("a Transform cannot be destroyed on its own; destroy the object " +
                     component.gameObject().name());
        return;
    }
    Engine::current().queueDestroy(nullptr, &component, delaySeconds);
}

}  // namespace bm
