#pragma once
// A component is attached to exactly one GameObject for its whole life.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace bm {

class GameObject;
class Transform;
class Behaviour;
class UiComponent;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    virtual Behaviour* asBehaviour() { return nullptr; }
    // The screen-space UI's parts answer here, so the UI can sort an object's components
    // every frame without a dynamic_cast per component.
    virtual UiComponent* asUiComponent() { return nullptr; }

protected:
    Component() = default;
    // A copy belongs to no object until instantiate() attaches it.
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Instantiator;
    friend class Behaviour;
    friend class Lifecycle;
    friend class Engine;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
};

}  // namespace bm
