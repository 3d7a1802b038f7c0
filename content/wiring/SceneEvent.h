#pragma once
// Scene wiring: runs an action when its object starts, becomes active or goes inactive, the
// way a scene file binds a component's action to an object's event.
#include <functional>

#include "engine/core/Behaviour.h"

namespace content {

class SceneEvent : public bm::Behaviour {
public:
    enum class When { Start, Enable, Disable };
    When when = When::Start;
    std::function<void()> action;

    void start() override {
        if (when == When::Start) fire();
    }
    void onEnable() override {
        if (when == When::Enable) fire();
    }
    void onDisable() override {
        if (when == When::Disable) fire();
    }

private:
    void fire() {
        if (action) action();
    }
};

// Adds a SceneEvent to the object.
inline SceneEvent& onSceneEvent(bm::GameObject& object, SceneEvent::When when, std::function<void()> action) {
    auto& e = object.addComponent<SceneEvent>();
    e.when = when;
    e.action = std::move(action);
    return e;
}

}  // namespace content
