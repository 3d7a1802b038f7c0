#pragma once
// A named thing in a scene: a tag, a layer, an active flag, a Transform and components.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace bm {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // Creates an object in the active scene (or, while a scene is being built, in that scene).
    static GameObject& create(std::string name = "GameObject");

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Takes effect at once: onEnable/onDisable (and a first awake) run inside this call.
    void setActive(bool active);

    // A template object ("prefab") is never active in the world; instantiate() copies it.
    bool isTemplate() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (t->gameObject().template_) return true;
        return false;
    }
    // Marked for destruction at the end of this frame.
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every handler registered under `message` by the behaviours of this object
    // (enabled or not). No receiver is not an error. Returns the number of handlers called.
    int sendMessage(std::string_view message, const std::any& payload = {});
    // Same, for this object and every descendant.
    int broadcastMessage(std::string_view message, const std::any& payload = {});

    // Active objects only (like a player would see them); `name` may be a path "A/B".
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;
    friend class Instantiator;
    friend class Engine;

    GameObject(std::string name, Scene& scene, bool isTemplate);
    Component& attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    void onParentChanged();

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroying_ = false;
    size_t sceneSlot_ = 0;
    bool keepOnLoad_ = false;
    friend void dontDestroyOnLoad(GameObject&);
    friend void keepFlaggedObjects(Scene&);
};

// Moves the roots a builder asked to keep into the persistent scene (scene activation).
void keepFlaggedObjects(Scene& scene);

// --- finding across the loaded scenes (active objects, enabled or not) ---
template <class T>
T* findObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false);

// --- destruction: at the end of the frame (or after `delay` scaled seconds) ---
void destroy(GameObject& object, float delaySeconds = 0.f);
void destroy(Component& component, float delaySeconds = 0.f);
// Keeps a root object (and its tree) alive across scene loads.
void dontDestroyOnLoad(GameObject& object);

// --- copies of a template or of a live object, created in the active scene ---
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
template <class T>
T& instantiate(const T& component, Vec3 position, Quat rotation, Transform* parent = nullptr);
template <class T>
T& instantiate(const T& component, Transform* parent = nullptr);

// ---------------------------------------------------------------------------------------

namespace detail {
std::vector<GameObject*> allObjects(bool includeInactive);
size_t componentIndex(const GameObject& object, const Component& component);
}  // namespace detail

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), cloner));
}

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* c : transform_->children()) {
        const GameObject& child = c->gameObject();
        if (!includeInactive && !child.activeSelf_) continue;
        if (auto* t = child.getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* c : transform_->children()) {
        auto sub = c->gameObject().getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
    return owner_->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

template <class T>
T* findObjectOfType(bool includeInactive) {
    for (GameObject* o : detail::allObjects(includeInactive))
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* o : detail::allObjects(includeInactive))
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T& instantiate(const T& component, Vec3 position, Quat rotation, Transform* parent) {
    GameObject& copy = instantiate(component.gameObject(), position, rotation, parent);
    return static_cast<T&>(*copy.components()[detail::componentIndex(component.gameObject(), component)]);
}

template <class T>
T& instantiate(const T& component, Transform* parent) {
    GameObject& copy = instantiate(component.gameObject(), parent);
    return static_cast<T&>(*copy.components()[detail::componentIndex(component.gameObject(), component)]);
}

}  // namespace bm
